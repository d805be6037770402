// What the engine needs of the screens during a press of "Play &Next Match".
//
// The Qt side implements it; tests fake it. The order of the calls is part
// of the behaviour: a box comes up over whatever the screens show at that
// moment, so an implementation brings the statistics screen up to date with
// the record before it shows any message box.
#pragma once

#include <string_view>

namespace battenley {

enum class Buttons { Ok, OkCancel };
enum class Icon { None, Information };
enum class Answer { Ok, Cancel };

// The application's title, which titles every box not given another.
inline constexpr std::string_view kAppTitle = "Battenley";

struct Message {
    std::string_view prompt;
    std::string_view title = kAppTitle;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

class Screens {
public:
    virtual ~Screens() = default;

    // A modal message box; returns the button pressed.
    virtual Answer showMessage(const Message& message) = 0;

    // The match report (frmMtch). Writing to it creates it when needed.
    virtual void setReportMessage(std::string_view text) = 0;  // Label3
    virtual void setReportScore(std::string_view text) = 0;    // Text1
    virtual void setReportCatches(std::string_view text) = 0;  // Text2
    virtual void showReport() = 0;
    virtual void hideReport() = 0;

    // The bat store (frmBat): create it when it does not exist (which fixes
    // its buy button from the balance) and show it; or hide it.
    virtual void openBatStore() = 0;
    virtual void hideBatStore() = 0;

    // The statistics screen (frmdata). Closing discards the career record:
    // the engine does not touch the record after asking for it.
    virtual void hideStatistics() = 0;
    virtual void closeStatistics() = 0;

    // The main menu (frmmenu), shown without waiting.
    virtual void showMenu() = 0;
};

}  // namespace battenley
