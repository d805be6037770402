// "Save Game" and "Load Game": the career to and from a file the player
// chooses.
#pragma once

#include <QtGlobal>

namespace battenley::ui {

class Game;

// Files larger than this are refused before they are read.
inline constexpr qint64 kLargestSavedGame = 64 * 1024 * 1024;

// Writes the career on the statistics screen to a file; an old file of that
// name is replaced whole, or left as it was when the write fails.
void saveGame(Game& game);

// Reads a career from a file onto the statistics screen and the player's
// details, all of it or, when the file cannot be used, none of it.
void loadGame(Game& game);

}  // namespace battenley::ui
