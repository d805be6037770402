// SPDX-License-Identifier: GPL-3.0-or-later
// "Save Game" and "Load Game": the career to and from a file the player
// chooses.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "history/history_store.h"

class QSaveFile;

namespace battenley::ui {

class Game;

// Files larger than this are refused before they are read.
inline constexpr qint64 kLargestSavedGame = 64 * 1024 * 1024;

// Writes the career on the statistics screen to a file; an old file of that
// name is replaced whole, or left as it was when the write fails.
void saveGame(Game& game);

// Writes `bytes` as the whole new content of `file` (named, not yet open)
// and puts it in place. Anything less than all of it, reported as an error
// or not, leaves the old file as it was and gives the reason.
std::optional<QString> writeWhole(QSaveFile& file, const QByteArray& bytes);

// Reads a career from a file onto the statistics screen and the player's
// details, all of it or, when the file cannot be used, none of it.
void loadGame(Game& game);

// Takes a career up again from the Career Book as it stood after its last
// recorded step, as a load does but with no box when all goes well. A
// career in play is left first, if the player agrees.
void resumeCareer(Game& game, history::CareerId id);

}  // namespace battenley::ui
