#include "ui/designs/designs.h"

namespace battenley::ui {
namespace {

constexpr FontDesign kOfferFont{Face::TimesNewRoman, 15.75};

// Label2 shows the drawn club; the screen writes it when it opens. The
// longest club names need the window's whole width and two lines, so the
// salary stands a little lower.
const ControlDesign kControls[] = {
    {.name = "Label1", .kind = Kind::Label, .text = {"You Have Been Offered A Position In The"},
     .left = 0, .top = 480, .width = 4095, .height = 735,
     .font = kOfferFont, .tab = 0, .style = Centred | Opaque | Wraps, .foreground = kDarkRed},
    {.name = "Label2", .kind = Kind::Label,
     .left = 0, .top = 1320, .width = 4005, .height = 750,
     .font = kOfferFont, .tab = 1, .style = Centred | Opaque | Wraps, .foreground = kDarkRed},
    {.name = "Command1", .kind = Kind::Button, .text = {"A&ccept"},
     .left = 1320, .top = 2760, .width = 1335, .height = 615, .tab = 2},
    {.name = "Label3", .kind = Kind::Label, .text = {"Salary : Rs 1500"},
     .left = 840, .top = 2100, .width = 2175, .height = 495,
     .font = {Face::Arial, 12.75}, .tab = 3, .style = Centred | Opaque, .foreground = kDarkRed},
};

}  // namespace

const WindowDesign kFrmClubDesign{"frmClub", "Club Selection", 4005, 3765, qRgb(255, 192, 128),
                                  Frame::Fixed, kControls};

}  // namespace battenley::ui
