// SPDX-License-Identifier: GPL-3.0-or-later
// What the screens' designs share: colours and the heading font.
// Each design, with a handle on each of its controls, has a header of its
// own beside this one (statistics_design.h, ...); the shell's list of
// screens (src/ui/shell/screen_list.h) lists them all.
#pragma once

#include "ui/layout/design.h"

namespace battenley::ui {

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
