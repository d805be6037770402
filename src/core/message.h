// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells the player in a modal box, and what the player answers.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace battenley {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information };
enum class Answer { Ok, Cancel, Yes, No };

// The application's title, which titles every box not given another.
inline constexpr std::string_view kAppTitle = "Battenley";

// A box's prompt, held as the pieces it is shown from, one after another. A
// prompt that names career values ("<team> Team Signs <name>") points at the
// values where they stand, so showing a box never builds a text in the
// middle of a match; whoever draws the box joins the pieces.
class Prompt {
public:
    static constexpr std::size_t kMaxPieces = 4;

    template <std::size_t N>
    constexpr Prompt(const char (&text)[N]) : Prompt(std::string_view(text, N - 1))
    {
    }
    constexpr Prompt(std::string_view text) : pieces_{text}, count_(1) { }
    template <class... More>
    requires(sizeof...(More) >= 1
             && sizeof...(More) < kMaxPieces) constexpr Prompt(std::string_view first,
                                                               const More&... more)
        : pieces_{first, std::string_view(more)...}, count_(1 + sizeof...(More))
    {
    }

    // The prompt as the player reads it.
    std::string text() const
    {
        std::string joined;
        for (std::size_t i = 0; i < count_; ++i)
            joined += pieces_[i];
        return joined;
    }

private:
    std::array<std::string_view, kMaxPieces> pieces_{};
    std::size_t count_ = 0;
};

struct Message {
    Prompt prompt;
    std::string_view title = kAppTitle;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

// Somewhere boxes come up: the player's desktop, or a test's script.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A modal message box; returns the button pressed.
    virtual Answer showMessage(const Message& message) = 0;
};

}  // namespace battenley
