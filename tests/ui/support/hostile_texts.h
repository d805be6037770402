// SPDX-License-Identifier: GPL-3.0-or-later
// Player's details a careless or hostile player might type: the texts that
// break naive files (separators, quotes, line ends), blanks at the edges,
// characters outside Latin-1 and texts far too long for a name.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace battenley::ui::testing {

// Name, city, state and country, in the order the details screen asks.
struct HostileDetails {
    const char* what;
    std::array<QString, 4> texts;
};

// A text of `characters` characters that mixes the awkward ones.
inline QString longText(qsizetype characters)
{
    const QString piece = QStringLiteral("Ann, \"Bo\"\r\n\t\u0905\U0001F3CF ");
    QString text;
    text.reserve(characters + piece.size());
    while (text.size() < characters)
        text += piece;
    text.truncate(characters);
    return text;
}

inline const std::vector<HostileDetails>& hostileDetails()
{
    static const std::vector<HostileDetails> table = {
        {"empty", {QString(), QString(), QString(), QString()}},
        {"commas and quotes",
         {QStringLiteral("\"Ann\", \"\"Bo\"\""), QStringLiteral(",,,"), QStringLiteral("\""),
          QStringLiteral("\"\",\"")}},
        {"line ends",
         {QStringLiteral("Ann\r\nBo"), QStringLiteral("\n"), QStringLiteral("\r"),
          QStringLiteral("Leeds\r\n\"Battenley Save Game\"\r\n")}},
        {"tabs and blanks at the edges",
         {QStringLiteral("\tAnn\t"), QStringLiteral("  Leeds  "), QStringLiteral(" "),
          QStringLiteral(" \t ")}},
        {"control characters",
         {QStringLiteral("Ann\x01\x1f\x7f"), QString(QChar(u'\0')) + QStringLiteral("Leeds"),
          QStringLiteral("\x1a"), QStringLiteral("\x0b\x0c")}},
        {"Latin-1 and Windows-1252",
         {QStringLiteral("Zo\u00eb \u00c5se"), QStringLiteral("K\u00f6ln"),
          QStringLiteral("\u20ac \u2013 \u201cstate\u201d"), QStringLiteral("\u00ff\u00a0")}},
        {"Devanagari",
         {QStringLiteral("\u0905\u0928\u093f\u0932 \u0915\u0941\u092e\u093e\u0930"),
          QStringLiteral("\u092a\u0941\u0923\u0947"),
          QStringLiteral("\u092e\u0939\u093e\u0930\u093e\u0937\u094d\u091f\u094d\u0930"),
          QStringLiteral("\u092d\u093e\u0930\u0924")}},
        {"emoji",
         {QStringLiteral("\U0001F3CF Ann \U0001F3CF"), QStringLiteral("\U0001F44D\U0001F3FD"),
          QStringLiteral("\U0001F1EE\U0001F1F3"), QStringLiteral("\U0001F600\u200d,\"")}},
        {"one megabyte",
         {longText(1 << 20), longText(1 << 20), longText(1 << 20), longText(1 << 20)}},
    };
    return table;
}

}  // namespace battenley::ui::testing
