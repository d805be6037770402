// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen of the game, written once: the shell keeps one of each, turns
// a ScreenId into its class, and the list of designs follows from it.
//
// Each class says its own id (kId) and design (kDesign); the list names the
// classes in the order of ScreenId, each id once, or the game does not build.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <type_traits>

#include "ui/screens/about_screen.h"
#include "ui/screens/bat_store_screen.h"
#include "ui/screens/club_offer_screen.h"
#include "ui/screens/details_screen.h"
#include "ui/screens/introduction_screen.h"
#include "ui/screens/match_report_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/practice_screen.h"
#include "ui/screens/splash_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/screens/title_screen.h"

namespace battenley::ui {

template <class... S>
struct ScreenList {
    static constexpr std::size_t kSize = sizeof...(S);

    // One owner per screen, empty while the screen does not exist.
    using Slots = std::tuple<std::unique_ptr<S>...>;

    // The classes' designs, in list order.
    static constexpr std::array<const WindowDesign*, kSize> kDesigns{&S::kDesign...};

    // Runs action(std::type_identity<S>{}) for the class whose id is `id`.
    template <class Action>
    static void forId(ScreenId id, Action&& action)
    {
        (void)((id == S::kId ? (action(std::type_identity<S>{}), true) : false) || ...);
    }

    // Runs action(std::type_identity<S>{}) for every class, in list order.
    template <class Action>
    static void forEach(Action&& action)
    {
        (action(std::type_identity<S>{}), ...);
    }

    // Whether the classes' ids are ScreenId's enumerators, each once, in order.
    static constexpr bool followsScreenId()
    {
        std::size_t at = 0;
        return ((static_cast<std::size_t>(S::kId) == at++) && ...)
            && kSize == static_cast<std::size_t>(ScreenId::Count);
    }
};

// The screens, in the order of ScreenId.
using Screens = ScreenList<SplashScreen, TitleScreen, IntroductionScreen, MenuScreen, DetailsScreen,
                           ClubOfferScreen, StatisticsScreen, MatchReportScreen, PracticeScreen,
                           BatStoreScreen, AboutScreen>;

static_assert(Screens::followsScreenId(), "one screen class for each ScreenId, in its order");

// Every screen's design, in the order of ScreenId.
inline std::span<const WindowDesign* const> allDesigns() { return Screens::kDesigns; }

}  // namespace battenley::ui
