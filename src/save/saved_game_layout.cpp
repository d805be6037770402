#include "save/saved_game_layout.h"

#include <stdexcept>

namespace battenley {
namespace {

template <typename Game>
auto& textOf(Game& game, int n)
{
    if (n >= 1 && n <= CareerRecord::kFieldCount)
        return game.record.field(n);
    switch (n) {
    case 18: return game.home.name;
    case 19: return game.home.homecity;
    case 20: return game.home.homestate;
    case 21: return game.home.homecountry;
    case 22: return game.record.caption;
    default: throw std::out_of_range("no text in this saved-game field");
    }
}

}  // namespace

std::string& savedText(SavedGame& game, int n) { return textOf(game, n); }

const std::string& savedText(const SavedGame& game, int n) { return textOf(game, n); }

}  // namespace battenley
