// SPDX-License-Identifier: GPL-3.0-or-later
// What the eleven screens' designs share: colours and the heading font.
// Each design, with a handle on each of its controls, has a header of its
// own beside this one (statistics_design.h, ...).
#pragma once

#include <span>

#include "ui/layout/design.h"

namespace battenley::ui {

// The eleven designs, in the order the game first shows them: splash,
// title, introduction, menu, details, club offer, statistics, match report,
// practice, bat store, About.
std::span<const WindowDesign* const> allDesigns();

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
