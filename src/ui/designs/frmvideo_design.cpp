#include "ui/designs/designs.h"
#include "ui/look/pictures.h"

namespace battenley::ui {
namespace {

// The splash: the maker's picture fills the borderless window.
const ControlDesign kControls[] = {
    {.name = "Image1", .kind = Kind::Picture, .left = 0, .top = 0, .width = 6855, .height = 4995,
     .picture = splashPicture},
};

}  // namespace

const WindowDesign kFrmvideoDesign{"frmvideo", "Morvane Games : Owner - Tolvar Morvane", 6840, 4995,
                                   kDarkGreen, Frame::Borderless, kControls};

}  // namespace battenley::ui
