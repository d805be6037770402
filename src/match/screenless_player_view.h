// SPDX-License-Identifier: GPL-3.0-or-later
// A player with no screens: the report, the bat store, the statistics and
// the menu are nowhere to be seen, so only the boxes' answers are left to
// give. The outlook's simulated players and the quiet test view build on it.
#pragma once

#include <string_view>

#include "match/player_view.h"

namespace battenley {

class ScreenlessPlayerView : public PlayerView {
public:
    void setReportMessage(std::string_view) override { }
    void setReportScore(const NumberText&) override { }
    void setReportCatches(const NumberText&) override { }
    void showReport() override { }
    void hideReport() override { }
    void openBatStore() override { }
    void hideBatStore() override { }
    void hideStatistics() override { }
    void closeStatistics() override { }
    void showMenu() override { }
};

}  // namespace battenley
