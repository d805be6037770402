// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a saved game's records, on the level of bytes.
//
// A text is written between double quotes, a quote inside it doubled. On
// reading, a line end (CR LF, LF or CR) separates fields as a comma does, so
// fields are found by position whatever lines they are spread over; blanks
// before a field are skipped; a quoted field runs to its closing quote and
// keeps the commas, blanks and line ends inside; any other field runs to the
// next comma or line end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace battenley {

inline constexpr std::string_view kRecordEnd = "\r\n";

void appendQuotedField(std::string& out, std::string_view bytes);

enum class FieldStatus {
    Read,
    NoMoreFields,    // the bytes ended before the field
    Unclosed,        // a quoted field without its closing quote
    StrayAfterQuote  // something other than blanks between closing quote and separator
};

class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) { }

    // Reads the next field into `out` (its bytes, quotes undoubled).
    FieldStatus next(std::string& out);

private:
    bool atEnd() const { return pos_ == bytes_.size(); }
    void skipBlanks();
    // Steps over a comma or a line end at the current position, if any.
    bool skipSeparator();
    FieldStatus readQuoted(std::string& out);
    void readBare(std::string& out);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    // A comma promises one more field, even at the very end of the bytes.
    bool fieldPromised_ = true;
};

}  // namespace battenley
