// The designs of the eleven screens, one table each.
#pragma once

#include <string_view>

#include "ui/layout/design.h"

namespace battenley::ui {

extern const WindowDesign kFrmvideoDesign;
extern const WindowDesign kFrmTitleDesign;
extern const WindowDesign kFrminfoDesign;
extern const WindowDesign kFrmmenuDesign;
extern const WindowDesign kFrmstartDesign;
extern const WindowDesign kFrmClubDesign;
extern const WindowDesign kFrmdataDesign;
extern const WindowDesign kFrmMtchDesign;
extern const WindowDesign kFrmPracDesign;
extern const WindowDesign kFrmBatDesign;
extern const WindowDesign kFrmAboutDesign;

// The story, aims and rules the introduction screen shows, with its own
// line ends (carriage return and line feed) and tabs.
extern const std::string_view kIntroduction;

// Colours the designs share.
inline constexpr QRgb kLightYellow = qRgb(255, 255, 192);
inline constexpr QRgb kLightBlue = qRgb(128, 128, 255);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kDarkGreen = qRgb(0, 64, 0);
inline constexpr QRgb kDarkRed = qRgb(128, 0, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kWine = qRgb(192, 0, 0);

// Headings: Copperplate Gothic Light 24, light weight.
inline constexpr FontDesign kHeadingFont{Face::CopperplateGothicLight, 24, QFont::Light};

}  // namespace battenley::ui
