// SPDX-License-Identifier: GPL-3.0-or-later
// A whole number the rules count with, held together with the text the
// player sees for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace battenley {

// The count and its text change only together, so they cannot disagree. A
// new one is empty text counting 0, or a given count written as integer
// text; a saved game's text is kept exactly as it was written.
class CountedText {
public:
    CountedText() = default;
    explicit CountedText(std::int32_t count);

    std::int32_t count() const { return count_; }
    const std::string& text() const { return text_; }

    // The count, and its integer text.
    void set(std::int32_t count);

    // A text as a saved game holds it: empty (counting 0) or one whole
    // number in the signed 32-bit range. Nothing for any other text.
    static std::optional<CountedText> fromText(std::string_view text);

    bool operator==(const CountedText&) const = default;

private:
    std::int32_t count_ = 0;
    std::string text_;
    // Whether text_ is the integer text of count_, as set() writes it: then
    // a count that moves up by a little changes only the text's last digits.
    // Always follows from count_ and text_, so equality means the same.
    bool plain_ = false;
};

}  // namespace battenley
