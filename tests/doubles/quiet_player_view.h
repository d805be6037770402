// SPDX-License-Identifier: GPL-3.0-or-later
// A player view that shows nothing and accepts every box; tests and
// benchmarks override what they want to watch.
#pragma once

#include "match/player_view.h"

namespace battenley::testing {

class QuietPlayerView : public PlayerView {
public:
    Answer showMessage(const Message&) override { return Answer::Ok; }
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

}  // namespace battenley::testing
