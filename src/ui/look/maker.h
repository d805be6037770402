// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's addresses, shown on the title and About screens.
#pragma once

namespace battenley::ui {

inline constexpr const char* kMakerWebAddress = "www.morvanegames.example";
inline constexpr const char* kMakerMailAddress = "tolvar@morvanegames.example";

}  // namespace battenley::ui
