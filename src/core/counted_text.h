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
// text; a saved game's text is kept exactly as it was written. A count the
// rules set has its text written the first time anyone reads it, so one
// value is read from one thread at a time; a copy is a value of its own.
class CountedText {
public:
    CountedText() = default;
    explicit CountedText(std::int32_t count) { set(count); }

    std::int32_t count() const { return count_; }
    const std::string& text() const
    {
        if (textPending_)
            writeText();
        return text_;
    }

    // The count, and its integer text.
    void set(std::int32_t count)
    {
        count_ = count;
        textPending_ = true;
    }

    // The count; its text is written again only when the count changes,
    // so a saved game's text stays as it was. Without a branch: the press
    // updates counts that chance moves.
    void update(std::int32_t count)
    {
        textPending_ = textPending_ || count != count_;
        count_ = count;
    }

    // A text as a saved game holds it: empty (counting 0) or one whole
    // number in the signed 32-bit range. Nothing for any other text.
    static std::optional<CountedText> fromText(std::string_view text);

    // The same text means the same count.
    bool operator==(const CountedText& other) const { return text() == other.text(); }

private:
    void writeText() const;

    std::int32_t count_ = 0;
    mutable bool textPending_ = false;
    mutable std::string text_;
};

}  // namespace battenley
