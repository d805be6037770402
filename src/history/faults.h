// SPDX-License-Identifier: GPL-3.0-or-later
// What a failed SQLite statement means for the player, in the words the
// Career Book shows.
#pragma once

#include <QSqlError>
#include <QString>

namespace battenley::history {

enum class Fault { Damaged, NotHistory, Locked, ReadOnly, Full, CannotOpen, Disk, Other };

// By SQLite's primary result code: Qt passes the extended code on as text,
// and its low byte is the primary one.
Fault faultOf(const QSqlError& error);

// "<file> is damaged." and the like, for any fault; the driver's own text
// only for a fault the game does not know.
QString reasonFor(const QSqlError& error, const QString& path);

// The file's name as the player's system writes it.
QString shown(const QString& path);

// Leads every message of a store that keeps no history.
extern const QString kNotKept;

}  // namespace battenley::history
