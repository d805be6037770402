// SPDX-License-Identifier: GPL-3.0-or-later
// The match's view of the player: what a press of "Play &Next Match" shows
// and asks while it runs.
//
// The desktop game implements it; tests fake it. The order of the calls is
// part of the behaviour: a box comes up over whatever the player sees at
// that moment, so an implementation brings the statistics up to date with
// the record before it shows any message box.
#pragma once

#include <string_view>

#include "core/message.h"
#include "core/number_text.h"

namespace battenley {

class PlayerView : public MessageBoxes {
public:
    // The match report. Writing to it creates it when needed. The score and
    // catches come as values: a view that draws nothing writes no text.
    virtual void setReportMessage(std::string_view text) = 0;  // the skill news
    virtual void setReportScore(const NumberText& score) = 0;
    virtual void setReportCatches(const NumberText& catches) = 0;
    virtual void showReport() = 0;
    virtual void hideReport() = 0;

    // The bat store: create it when it does not exist (which fixes its buy
    // button from the balance) and show it; or hide it.
    virtual void openBatStore() = 0;
    virtual void hideBatStore() = 0;

    // The statistics. Closing them discards the career record: the match
    // does not touch the record after asking for it.
    virtual void hideStatistics() = 0;
    virtual void closeStatistics() = 0;

    // The main menu, shown without waiting.
    virtual void showMenu() = 0;
};

}  // namespace battenley
