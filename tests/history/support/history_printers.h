// SPDX-License-Identifier: GPL-3.0-or-later
// How GoogleTest shows the history's values when a comparison fails: a
// career's row field by field, so the one that differs is plain to see.
#pragma once

#include <QDateTime>

#include <ostream>

#include "history/history_store.h"

// Declared inside Qt's namespace so GoogleTest finds this printer by argument-dependent lookup
// when a QDateTime comparison fails. Times are shown in UTC with milliseconds, so two times that
// differ only in zone or by a fraction of a second read apart, and an invalid time shows as
// "none".
QT_BEGIN_NAMESPACE
inline void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << (time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs).toStdString() : "none");
}
QT_END_NAMESPACE

namespace battenley::history {

// Prints the id's underlying integer after the word "career".
inline void PrintTo(CareerId id, std::ostream* out)
{
    *out << "career " << static_cast<std::int64_t>(id);
}

inline void PrintTo(Ending ending, std::ostream* out)
{
    // Each named ending returns from inside the switch, so only a value outside the enum falls
    // through to "ending" and its number; an odd value read back from a file still shows.
    switch (ending) {
    case Ending::InProgress: *out << "in progress"; return;
    case Ending::NoMoneyForBat: *out << "no money for a bat"; return;
    case Ending::SkillExhausted: *out << "skill exhausted"; return;
    case Ending::Fired: *out << "fired"; return;
    case Ending::FoundGuilty: *out << "found guilty"; return;
    case Ending::Retired: *out << "retired"; return;
    case Ending::Left: *out << "left"; return;
    }
    *out << "ending " << static_cast<int>(ending);
}

inline void PrintTo(Origin origin, std::ostream* out)
{
    // As with endings, an origin outside the two named ones prints as "origin" and its number.
    switch (origin) {
    case Origin::New: *out << "new"; return;
    case Origin::ContinuedFromSavedGame: *out << "continued from a saved game"; return;
    }
    *out << "origin " << static_cast<int>(origin);
}

// Puts the whole summary on one brace-enclosed line, with the team, skill, rating and balance
// quoted so empty or padded text is visible.
inline void PrintTo(const CareerSummary& s, std::ostream* out)
{
    *out << "{";
    PrintTo(s.id, out);
    *out << ", home " << s.home.name << " / " << s.home.city << " / " << s.home.state << " / "
         << s.home.country << ", team \"" << s.team << "\", started ";
    PrintTo(s.startedAt, out);
    *out << ", ended ";
    PrintTo(s.endedAt, out);
    *out << ", ";
    PrintTo(s.ending, out);
    *out << ", ";
    PrintTo(s.origin, out);
    *out << ", level " << s.level << " (highest " << s.highestLevel << "), matches " << s.matches
         << ", runs " << s.runs << ", catches " << s.catches << ", high score " << s.highScore
         << ", fifties " << s.fifties << ", hundreds " << s.hundreds << ", skill \"" << s.skill
         << "\", rating \"" << s.rating << "\", balance \"" << s.balance << '"';
    // The branch part appears only when a parent career or a nonzero branch match is set, so an
    // unbranched career's line stays short.
    if (s.branchedFrom != CareerId::None || s.branchedAtMatch != 0) {
        *out << ", branched from ";
        PrintTo(s.branchedFrom, out);
        *out << " at match " << s.branchedAtMatch;
    }
    *out << "}";
}

}  // namespace battenley::history
