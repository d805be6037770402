// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/designs.h"

#include <array>

#include "ui/designs/about_design.h"
#include "ui/designs/bat_store_design.h"
#include "ui/designs/club_offer_design.h"
#include "ui/designs/details_design.h"
#include "ui/designs/introduction_design.h"
#include "ui/designs/match_report_design.h"
#include "ui/designs/menu_design.h"
#include "ui/designs/practice_design.h"
#include "ui/designs/splash_design.h"
#include "ui/designs/statistics_design.h"
#include "ui/designs/title_design.h"

namespace battenley::ui {

// Returns every screen design, splash first and about last, as a read-only view of pointers that
// stays valid for the whole run of the program.
std::span<const WindowDesign* const> allDesigns()
{
    // A function-local static is built once, on the first call. Only the windows' addresses are
    // taken here, never their contents. The count of 11 must match the list: a shorter list would
    // leave null pointers in the spare slots.
    static const std::array<const WindowDesign*, 11> designs{
        &splash_design::window,     &title_design::window,        &introduction_design::window,
        &menu_design::window,       &details_design::window,      &club_offer_design::window,
        &statistics_design::window, &match_report_design::window, &practice_design::window,
        &bat_store_design::window,  &about_design::window,
    };
    // The span converts from the array and covers all 11 entries.
    return designs;
}

}  // namespace battenley::ui
