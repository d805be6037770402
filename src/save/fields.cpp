// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/fields.h"

namespace battenley {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// Each stretch up to and including a quote is copied and then a second quote is added, so a"b is
// written as "a""b"; text with no quote is copied in one append, and an empty view gives just the
// two enclosing quotes.
void appendQuotedField(std::string& out, std::string_view bytes)
{
    out.push_back('"');
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t quote = bytes.find('"', pos);
        if (quote == std::string_view::npos) {
            out.append(bytes.substr(pos));
            break;
        }
        out.append(bytes.substr(pos, quote + 1 - pos));
        out.push_back('"');
        pos = quote + 1;
    }
    out.push_back('"');
}

FieldStatus FieldReader::next(std::string& out)
{
    out.clear();
    // The promise starts set, so empty bytes still give one empty field before NoMoreFields; after
    // a trailing comma, as in "a,", the second call reads one more empty field.
    if (atEnd() && !fieldPromised_)
        return FieldStatus::NoMoreFields;
    skipBlanks();
    if (!atEnd() && bytes_[pos_] == '"') {
        const FieldStatus status = readQuoted(out);
        if (status != FieldStatus::Read)
            return status;
        skipBlanks();
        // After the closing quote only blanks may come before a comma, a line end or the end of
        // the bytes: "x"y fails here, while "x" at the very end is accepted.
        if (!skipSeparator() && !atEnd())
            return FieldStatus::StrayAfterQuote;
    } else {
        // Blanks after a bare field stay in its text, since readBare stops only at a comma or a
        // line end.
        readBare(out);
        skipSeparator();
    }
    return FieldStatus::Read;
}

void FieldReader::skipBlanks()
{
    while (!atEnd() && isBlank(bytes_[pos_]))
        ++pos_;
}

bool FieldReader::skipSeparator()
{
    // Cleared first so that a field ended by a line end or by the end of the bytes promises
    // nothing more; only a comma sets it again.
    fieldPromised_ = false;
    if (atEnd())
        return false;
    const char c = bytes_[pos_];
    if (c == ',') {
        ++pos_;
        fieldPromised_ = true;
        return true;
    }
    if (!isLineEnd(c))
        return false;
    ++pos_;
    // CR LF is taken as one separator, but a lone CR or LF is one as well, so CR CR gives an empty
    // field between the two.
    if (c == '\r' && !atEnd() && bytes_[pos_] == '\n')
        ++pos_;
    return true;
}

FieldStatus FieldReader::readQuoted(std::string& out)
{
    ++pos_;  // the opening quote
    while (true) {
        const std::size_t quote = bytes_.find('"', pos_);
        if (quote == std::string_view::npos)
            return FieldStatus::Unclosed;
        // For "a""b" the first pass appends a, finds the doubled quote and adds one quote; the
        // second pass appends b and closes on the last quote.
        out.append(bytes_.substr(pos_, quote - pos_));
        pos_ = quote + 1;
        // A doubled quote stands for one quote of the text; a single one closes it.
        if (atEnd() || bytes_[pos_] != '"')
            return FieldStatus::Read;
        out.push_back('"');
        ++pos_;
    }
}

void FieldReader::readBare(std::string& out)
{
    const std::size_t start = pos_;
    while (!atEnd() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_]))
        ++pos_;
    out.assign(bytes_.substr(start, pos_ - start));
}

}  // namespace battenley
