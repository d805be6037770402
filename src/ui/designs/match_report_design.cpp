// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/match_report_design.h"

#include "ui/designs/designs.h"

namespace battenley::ui::match_report_design {
namespace {

// Arial Narrow at 14.25 points, 19 pixels at 96 dots per inch, for the score and catches labels.
// Each of these labels names, through .names, the box that shows its number. Both boxes share left
// 2880 and width 855, so the two numbers line up in one column.
constexpr FontDesign kRowFont{Face::ArialNarrow, 14.25};

// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = scoreLabel, .kind = Kind::Label, .text = {"Your Score : "},
     .left = 1080, .top = 1320, .width = 2055, .height = 495, .font = kRowFont, .tab = 0,
     .names = &scoreBox},
    {.control = backToStatistics, .kind = Kind::Button, .text = {"&O K"},
     .left = 1920, .top = 4080, .width = 1455, .height = 615, .tab = 1},
    {.control = scoreBox, .kind = Kind::TextBox,
     .left = 2880, .top = 1320, .width = 855, .height = 375, .tab = 2},
    {.control = catchesLabel, .kind = Kind::Label, .text = {"Catches : "},
     .left = 1440, .top = 2040, .width = 1335, .height = 495, .font = kRowFont, .tab = 3,
     .names = &catchesBox},
    {.control = catchesBox, .kind = Kind::TextBox,
     .left = 2880, .top = 2040, .width = 855, .height = 375, .tab = 4},
    {.control = reportHeading, .kind = Kind::Label, .text = {"Match Statistics"},
     .left = 240, .top = 240, .width = 4695, .height = 735, .font = kHeadingFont, .tab = 5,
     .style = Centred},
    // The skill news of the match.
    {.control = messageLabel, .kind = Kind::Label,
     .left = 0, .top = 2760, .width = 5175, .height = 1335, .font = {Face::CalistoMt, 14.25},
     .tab = 6, .style = Centred | Wraps | HighlightText},
};
// clang-format on

}  // namespace

// A fixed window 5175 by 4875 twips on a pale orange ground (255, 224, 192). The message label
// spans its full width from top 2760, above the OK button at 4080. Role names the screen and name
// keeps the drawn identifier. The .tab values rise from 0 to 6 in table order.
const WindowDesign window{.role = "MatchReportScreen",
                          .name = "frmMtch",
                          .caption = "Match Statistcs",
                          .width = 5175,
                          .height = 4875,
                          .background = qRgb(255, 224, 192),
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::match_report_design
