// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/statistics_design.h"

#include "ui/designs/designs.h"

namespace battenley::ui::statistics_design {
namespace {

// Times New Roman at 14.25 points, shared by the three section headings (cricketing, miscellaneous
// and financial), with the weight and italic left at the FontDesign's defaults. applyLook hands
// these values to gameFont for each heading, so a change here alters all three together and no
// other control on this screen. Their rows give them heights of 375 or 495 twips, so a heading's
// text has to fit that box at this size.
constexpr FontDesign kSectionFont{Face::TimesNewRoman, 14.25};
// MS Sans Serif at 12 points for each field label, from Name to Balance; the read-only boxes set
// no font in their rows. Some labels already reach past their box's left edge (Name's label spans
// 240 + 1575 = 1815 against its box at 1680). A larger size here can therefore push a label's text
// under its box, which is created after it and so sits above it.
constexpr FontDesign kFieldLabelFont{Face::MsSansSerif, 12};
// The section headings' style. In makeLabel, Centred centres the text horizontally at the top of
// the rectangle. In applyLook, Opaque makes a label with no background of its own fill its
// rectangle with its parent's Window colour, here the window's kLightYellow set by buildWindow,
// and turns on autofill. The heading then paints over anything created before it in that
// rectangle. The financial heading, for example, starts at 3480 with height 375, just below
// aboveFinancesLine at 3360; moved up, it would hide that stretch of the line rather than be
// crossed by it.
constexpr unsigned kSection = Centred | Opaque;

// Lines first: they lie under every other control.
// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = underHeadingLine, .kind = Kind::Line, .left = 0, .top = 840, .width = 8280},
    {.control = betweenColumnsLine, .kind = Kind::Line, .left = 3240, .top = 840, .height = 4560},
    {.control = aboveFinancesLine, .kind = Kind::Line, .left = 3240, .top = 3360, .width = 5400},
    {.control = underFieldsLine, .kind = Kind::Line, .left = 0, .top = 5400, .width = 8280},
    {.control = aboveFooterLine, .kind = Kind::Line, .left = 0, .top = 6360, .width = 8280},

    {.control = statisticsHeading, .kind = Kind::Label, .text = {"Your Statistics"},
     .left = 1920, .top = 120, .width = 4455, .height = 735, .font = kHeadingFont, .style = Centred},
    {.control = cricketingHeading, .kind = Kind::Label, .text = {"Cricketing Satatistics"},
     .left = 240, .top = 960, .width = 2655, .height = 375, .font = kSectionFont, .style = kSection},
    {.control = miscellaneousHeading, .kind = Kind::Label, .text = {"Miscellenous Statistics"},
     .left = 3960, .top = 960, .width = 2655, .height = 495, .font = kSectionFont, .style = kSection},
    {.control = financialHeading, .kind = Kind::Label, .text = {"Financial Statistics"},
     .left = 4080, .top = 3480, .width = 2655, .height = 375, .font = kSectionFont, .style = kSection},

    // Each field label, then the read-only box it names. The name and team
    // boxes stand 120 twips further right, and the salary and balance labels
    // 45 further left, than first drawn: the labels' texts are that much
    // wider in the faces that stand in for the original.
    {.control = nameLabel, .kind = Kind::Label, .text = {"Name : "},
     .left = 240, .top = 1440, .width = 1575, .height = 375, .font = kFieldLabelFont,
     .names = &nameBox},
    {.control = nameBox, .kind = Kind::TextBox,
     .left = 1680, .top = 1440, .width = 1455, .height = 375, .tab = 4, .style = ReadOnly},
    {.control = teamLabel, .kind = Kind::Label, .text = {"Team Name :  "},
     .left = 240, .top = 1920, .width = 1935, .height = 255, .font = kFieldLabelFont,
     .names = &teamBox},
    {.control = teamBox, .kind = Kind::TextBox,
     .left = 1680, .top = 1920, .width = 1455, .height = 375, .tab = 6, .style = ReadOnly},
    {.control = matchesLabel, .kind = Kind::Label, .text = {"Matches Played : "},
     .left = 240, .top = 2400, .width = 2175, .height = 375, .font = kFieldLabelFont,
     .names = &matchesBox},
    {.control = matchesBox, .kind = Kind::TextBox,
     .left = 2160, .top = 2400, .width = 735, .height = 375, .tab = 7, .style = ReadOnly},
    {.control = totalScoreLabel, .kind = Kind::Label, .text = {"Total Score : "},
     .left = 240, .top = 2880, .width = 1575, .height = 375, .font = kFieldLabelFont,
     .names = &totalScoreBox},
    {.control = totalScoreBox, .kind = Kind::TextBox,
     .left = 1920, .top = 2880, .width = 975, .height = 375, .tab = 8, .style = ReadOnly},
    {.control = totalCatchesLabel, .kind = Kind::Label, .text = {"Total Catches : "},
     .left = 240, .top = 3360, .width = 1695, .height = 375, .font = kFieldLabelFont,
     .names = &totalCatchesBox},
    {.control = totalCatchesBox, .kind = Kind::TextBox,
     .left = 1920, .top = 3360, .width = 615, .height = 375, .tab = 12, .style = ReadOnly},
    {.control = highScoreLabel, .kind = Kind::Label, .text = {"HS : "},
     .left = 240, .top = 3840, .width = 495, .height = 375, .font = kFieldLabelFont,
     .names = &highScoreBox},
    {.control = highScoreBox, .kind = Kind::TextBox,
     .left = 840, .top = 3840, .width = 735, .height = 375, .tab = 14, .style = ReadOnly},
    {.control = averageLabel, .kind = Kind::Label, .text = {"Avg : "},
     .left = 240, .top = 4320, .width = 855, .height = 375, .font = kFieldLabelFont,
     .names = &averageBox},
    {.control = averageBox, .kind = Kind::TextBox,
     .left = 960, .top = 4320, .width = 975, .height = 375, .tab = 5, .style = ReadOnly},
    {.control = fiftiesLabel, .kind = Kind::Label, .text = {"50's : "},
     .left = 240, .top = 4800, .width = 615, .height = 375, .font = kFieldLabelFont,
     .names = &fiftiesBox},
    {.control = fiftiesBox, .kind = Kind::TextBox,
     .left = 960, .top = 4800, .width = 615, .height = 375, .tab = 15, .style = ReadOnly},
    {.control = hundredsLabel, .kind = Kind::Label, .text = {"100's : "},
     .left = 1560, .top = 4800, .width = 735, .height = 375, .font = kFieldLabelFont,
     .names = &hundredsBox},
    {.control = hundredsBox, .kind = Kind::TextBox,
     .left = 2280, .top = 4800, .width = 615, .height = 375, .tab = 16, .style = ReadOnly},
    {.control = skillLabel, .kind = Kind::Label, .text = {"Skill : "},
     .left = 3360, .top = 1560, .width = 855, .height = 255, .font = kFieldLabelFont,
     .names = &skillBox},
    {.control = skillBox, .kind = Kind::TextBox,
     .left = 4320, .top = 1560, .width = 495, .height = 375, .tab = 9, .style = ReadOnly},
    {.control = ratingLabel, .kind = Kind::Label, .text = {"Rating : "},
     .left = 3360, .top = 2160, .width = 975, .height = 495, .font = kFieldLabelFont,
     .names = &ratingBox},
    {.control = ratingBox, .kind = Kind::TextBox,
     .left = 4320, .top = 2160, .width = 495, .height = 375, .tab = 13, .style = ReadOnly},
    {.control = batPercentageLabel, .kind = Kind::Label, .text = {"Bat Percentage: "},
     .left = 3360, .top = 2880, .width = 2175, .height = 255, .font = kFieldLabelFont,
     .names = &batPercentageBox},
    {.control = batPercentageBox, .kind = Kind::TextBox,
     .left = 5160, .top = 2880, .width = 375, .height = 375, .tab = 17, .style = ReadOnly},
    {.control = salaryLabel, .kind = Kind::Label, .text = {"Salary  (Rs.) : "},
     .left = 3435, .top = 4200, .width = 1575, .height = 375, .font = kFieldLabelFont,
     .names = &salaryBox},
    {.control = salaryBox, .kind = Kind::TextBox,
     .left = 4920, .top = 4080, .width = 495, .height = 375, .tab = 10, .style = ReadOnly},
    {.control = balanceLabel, .kind = Kind::Label, .text = {"Balance (Rs.) : "},
     .left = 3435, .top = 4800, .width = 1695, .height = 255, .font = kFieldLabelFont,
     .names = &balanceBox},
    {.control = balanceBox, .kind = Kind::TextBox,
     .left = 5040, .top = 4800, .width = 1215, .height = 375, .tab = 11, .style = ReadOnly},

    // The match's own score and catches, kept for the report, never shown.
    {.control = matchScoreBox, .kind = Kind::TextBox,
     .left = 7080, .top = 6600, .width = 375, .height = 375, .style = ReadOnly | Hidden},
    {.control = matchCatchesBox, .kind = Kind::TextBox,
     .left = 7680, .top = 6600, .width = 375, .height = 375, .style = ReadOnly | Hidden},

    {.control = playNextMatch, .kind = Kind::Button, .text = {"Play &Next Match"},
     .left = 3120, .top = 5640, .width = 1455, .height = 495, .tab = 0},
    {.control = openPractice, .kind = Kind::Button, .text = {"P&ractice"},
     .left = 5880, .top = 1440, .width = 1695, .height = 495, .tab = 1},
    {.control = buyNewBat, .kind = Kind::Button, .text = {"&Buy New Bat"},
     .left = 5880, .top = 2760, .width = 1455, .height = 495, .tab = 2},
    {.control = exitToMenu, .kind = Kind::Button, .text = {"E&xit To Menu"},
     .left = 1200, .top = 6600, .width = 1695, .height = 255, .tab = 19},
    {.control = saveGame, .kind = Kind::Button, .text = {"Save Game"},
     .left = 2880, .top = 6600, .width = 1695, .height = 255, .tab = 18},
    {.control = aboutTheGame, .kind = Kind::Button, .text = {"&About The Game"},
     .left = 4560, .top = 6600, .width = 1695, .height = 255, .tab = 3},
    {.control = openCareerBook, .kind = Kind::Button, .text = {"&Career Book"},
     .left = 6240, .top = 6600, .width = 1695, .height = 255, .tab = 20},
};
// clang-format on

}  // namespace

// buildWindow names this window frmdata, the name checkHandle and throwControlMismatch put in
// their messages, titles it Level : Club, and builds kControls in array order as its children.
// Frame::Fixed gives it a title bar and close button and pins it at 8310 by 7020 twips in pixels,
// so every row must fit inside: the footer buttons end at 6600 + 255 = 6855 and the lines at 8280.
// By tab, the keyboard visits playNextMatch 0, openPractice 1, buyNewBat 2, aboutTheGame 3, the
// boxes 4 to 17, then saveGame 18, exitToMenu 19 and openCareerBook 20; the hidden match boxes are
// skipped.
const WindowDesign window{.role = "StatisticsScreen",
                          .name = "frmdata",
                          .caption = "Level : Club",
                          .width = 8310,
                          .height = 7020,
                          .background = kLightYellow,
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::statistics_design
