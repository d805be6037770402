// SPDX-License-Identifier: GPL-3.0-or-later
// The player as a press of "Play &Next Match" sees them: the game's screens and boxes.
#pragma once

#include "match/player_view.h"

namespace battenley::ui {

class Game;

class ScreensPlayerView final : public PlayerView {
public:
    explicit ScreensPlayerView(Game& game) : game_(game) { }

    // The statistics screen catches up with the record first, so each box
    // comes up over what the career now is.
    Answer showMessage(const Message& message) override;

    void setReportMessage(std::string_view text) override;
    void setReportScore(const NumberText& score) override;
    void setReportCatches(const NumberText& catches) override;
    void showReport() override;
    void hideReport() override;
    void openBatStore() override;
    void hideBatStore() override;
    void hideStatistics() override;
    void closeStatistics() override;
    void showMenu() override;

private:
    Game& game_;
};

}  // namespace battenley::ui
