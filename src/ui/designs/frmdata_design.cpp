/*
 * Lays out a statistics window. Five lines split it into a cricketing column on the left,
 * miscellaneous and financial panels on the right, a row for the next-match button and a bottom
 * row of game buttons. Each field label names, by identifier string, the read-only box holding one
 * statistic. Two hidden boxes carry the match's own score and catches. The rows are collected in
 * kControls, which kFrmdataDesign binds to the window, and every row's order in the table is also
 * its order on screen.
 */
#include "ui/designs/designs.h"

namespace battenley::ui {
namespace {

// Times New Roman at 14.25 points, which is 19 pixels at 96 dots per inch. It is used only by the
// three section headings, each paired with kSection.
constexpr FontDesign kSectionFont{Face::TimesNewRoman, 14.25};
// Shared by all fourteen field labels. Changing its size changes how wide each label's text runs,
// and the label and box positions below were set for this face.
constexpr FontDesign kFieldLabelFont{Face::MsSansSerif, 12};
// Style flags are bits joined with |, so one unsigned value carries both. This gives the three
// section headings the same centred, opaque look; the main heading, Label14, uses Centred alone.
constexpr unsigned kSection = Centred | Opaque;

// Lines first: they lie under every other control.
const ControlDesign kControls[] = {
    {.name = "Line1", .kind = Kind::Line, .left = 0, .top = 840, .width = 8280},
    {.name = "Line2", .kind = Kind::Line, .left = 3240, .top = 840, .height = 4560},
    {.name = "Line3", .kind = Kind::Line, .left = 3240, .top = 3360, .width = 5400},
    {.name = "Line4", .kind = Kind::Line, .left = 0, .top = 5400, .width = 8280},
    {.name = "Line5", .kind = Kind::Line, .left = 0, .top = 6360, .width = 8280},

    {.name = "Label14", .kind = Kind::Label, .text = {"Your Statistics"},
     .left = 1920, .top = 120, .width = 4455, .height = 735, .font = kHeadingFont, .style = Centred},
    {.name = "Label16", .kind = Kind::Label, .text = {"Cricketing Satatistics"},
     .left = 240, .top = 960, .width = 2655, .height = 375, .font = kSectionFont, .style = kSection},
    {.name = "Label17", .kind = Kind::Label, .text = {"Miscellenous Statistics"},
     .left = 3960, .top = 960, .width = 2655, .height = 495, .font = kSectionFont, .style = kSection},
    {.name = "Label18", .kind = Kind::Label, .text = {"Financial Statistics"},
     .left = 4080, .top = 3480, .width = 2655, .height = 375, .font = kSectionFont, .style = kSection},

    // Each field label, then the read-only box it names. The name and team
    // boxes stand 120 twips further right, and the salary and balance labels
    // 45 further left, than first drawn: the labels' texts are that much
    // wider in the faces that stand in for the original.
    {.name = "Label1", .kind = Kind::Label, .text = {"Name : "},
     .left = 240, .top = 1440, .width = 1575, .height = 375, .font = kFieldLabelFont, .names = "Text1"},
    {.name = "Text1", .kind = Kind::TextBox,
     .left = 1680, .top = 1440, .width = 1455, .height = 375, .tab = 4, .style = ReadOnly},
    {.name = "Label3", .kind = Kind::Label, .text = {"Team Name :  "},
     .left = 240, .top = 1920, .width = 1935, .height = 255, .font = kFieldLabelFont, .names = "Text3"},
    {.name = "Text3", .kind = Kind::TextBox,
     .left = 1680, .top = 1920, .width = 1455, .height = 375, .tab = 6, .style = ReadOnly},
    {.name = "Label4", .kind = Kind::Label, .text = {"Matches Played : "},
     .left = 240, .top = 2400, .width = 2175, .height = 375, .font = kFieldLabelFont, .names = "Text4"},
    {.name = "Text4", .kind = Kind::TextBox,
     .left = 2160, .top = 2400, .width = 735, .height = 375, .tab = 7, .style = ReadOnly},
    {.name = "Label6", .kind = Kind::Label, .text = {"Total Score : "},
     .left = 240, .top = 2880, .width = 1575, .height = 375, .font = kFieldLabelFont, .names = "Text6"},
    {.name = "Text6", .kind = Kind::TextBox,
     .left = 1920, .top = 2880, .width = 975, .height = 375, .tab = 8, .style = ReadOnly},
    {.name = "Label11", .kind = Kind::Label, .text = {"Total Catches : "},
     .left = 240, .top = 3360, .width = 1695, .height = 375, .font = kFieldLabelFont, .names = "Text11"},
    {.name = "Text11", .kind = Kind::TextBox,
     .left = 1920, .top = 3360, .width = 615, .height = 375, .tab = 12, .style = ReadOnly},
    {.name = "Label5", .kind = Kind::Label, .text = {"HS : "},
     .left = 240, .top = 3840, .width = 495, .height = 375, .font = kFieldLabelFont, .names = "Text13"},
    {.name = "Text13", .kind = Kind::TextBox,
     .left = 840, .top = 3840, .width = 735, .height = 375, .tab = 14, .style = ReadOnly},
    {.name = "Label2", .kind = Kind::Label, .text = {"Avg : "},
     .left = 240, .top = 4320, .width = 855, .height = 375, .font = kFieldLabelFont, .names = "Text2"},
    {.name = "Text2", .kind = Kind::TextBox,
     .left = 960, .top = 4320, .width = 975, .height = 375, .tab = 5, .style = ReadOnly},
    {.name = "Label10", .kind = Kind::Label, .text = {"50's : "},
     .left = 240, .top = 4800, .width = 615, .height = 375, .font = kFieldLabelFont, .names = "Text14"},
    {.name = "Text14", .kind = Kind::TextBox,
     .left = 960, .top = 4800, .width = 615, .height = 375, .tab = 15, .style = ReadOnly},
    {.name = "Label13", .kind = Kind::Label, .text = {"100's : "},
     .left = 1560, .top = 4800, .width = 735, .height = 375, .font = kFieldLabelFont, .names = "Text15"},
    {.name = "Text15", .kind = Kind::TextBox,
     .left = 2280, .top = 4800, .width = 615, .height = 375, .tab = 16, .style = ReadOnly},
    {.name = "Label7", .kind = Kind::Label, .text = {"Skill : "},
     .left = 3360, .top = 1560, .width = 855, .height = 255, .font = kFieldLabelFont, .names = "Text7"},
    {.name = "Text7", .kind = Kind::TextBox,
     .left = 4320, .top = 1560, .width = 495, .height = 375, .tab = 9, .style = ReadOnly},
    {.name = "Label12", .kind = Kind::Label, .text = {"Rating : "},
     .left = 3360, .top = 2160, .width = 975, .height = 495, .font = kFieldLabelFont, .names = "Text12"},
    {.name = "Text12", .kind = Kind::TextBox,
     .left = 4320, .top = 2160, .width = 495, .height = 375, .tab = 13, .style = ReadOnly},
    {.name = "Label15", .kind = Kind::Label, .text = {"Bat Percentage: "},
     .left = 3360, .top = 2880, .width = 2175, .height = 255, .font = kFieldLabelFont, .names = "Text16"},
    {.name = "Text16", .kind = Kind::TextBox,
     .left = 5160, .top = 2880, .width = 375, .height = 375, .tab = 17, .style = ReadOnly},
    {.name = "Label8", .kind = Kind::Label, .text = {"Salary  (Rs.) : "},
     .left = 3435, .top = 4200, .width = 1575, .height = 375, .font = kFieldLabelFont, .names = "Text8"},
    {.name = "Text8", .kind = Kind::TextBox,
     .left = 4920, .top = 4080, .width = 495, .height = 375, .tab = 10, .style = ReadOnly},
    {.name = "Label9", .kind = Kind::Label, .text = {"Balance (Rs.) : "},
     .left = 3435, .top = 4800, .width = 1695, .height = 255, .font = kFieldLabelFont, .names = "Text9"},
    {.name = "Text9", .kind = Kind::TextBox,
     .left = 5040, .top = 4800, .width = 1215, .height = 375, .tab = 11, .style = ReadOnly},

    // The match's own score and catches, kept for the report, never shown.
    {.name = "Text5", .kind = Kind::TextBox,
     .left = 7080, .top = 6600, .width = 375, .height = 375, .style = ReadOnly | Hidden},
    {.name = "Text10", .kind = Kind::TextBox,
     .left = 7680, .top = 6600, .width = 375, .height = 375, .style = ReadOnly | Hidden},

    {.name = "Command1", .kind = Kind::Button, .text = {"Play &Next Match"},
     .left = 3120, .top = 5640, .width = 1455, .height = 495, .tab = 0},
    {.name = "Command2", .kind = Kind::Button, .text = {"P&ractice"},
     .left = 5880, .top = 1440, .width = 1695, .height = 495, .tab = 1},
    {.name = "Command5", .kind = Kind::Button, .text = {"&Buy New Bat"},
     .left = 5880, .top = 2760, .width = 1455, .height = 495, .tab = 2},
    {.name = "Command3", .kind = Kind::Button, .text = {"E&xit To Menu"},
     .left = 1200, .top = 6600, .width = 1695, .height = 255, .tab = 19},
    {.name = "Command6", .kind = Kind::Button, .text = {"Save Game"},
     .left = 2880, .top = 6600, .width = 1695, .height = 255, .tab = 18},
    {.name = "Command4", .kind = Kind::Button, .text = {"&About The Game"},
     .left = 4560, .top = 6600, .width = 1695, .height = 255, .tab = 3},
};

}  // namespace

// A positional initialiser, filled in WindowDesign's member order. The window is 8310 twips wide,
// leaving 30 twips beyond the 8280-long horizontal lines. Line2 runs from top 840 to 5400, meeting
// Line1 and Line4. The bottom buttons start at top 6600 and, at 255 high, end at 6855, within the
// height of 7020. The .tab values put Play Next Match first at 0, then Practice, Buy New Bat and
// About at 1 to 3, with the boxes from 4.
const WindowDesign kFrmdataDesign{"frmdata", "Level : Club", 8310, 7020, kLightYellow, Frame::Fixed,
                                  kControls};

}  // namespace battenley::ui
