// SPDX-License-Identifier: GPL-3.0-or-later
// What a failed SQLite statement means for the player, in the words the
// Career Book shows.
#pragma once

#include <QSqlError>
#include <QString>

#include <span>

namespace battenley::history {

enum class Fault { Damaged, NotHistory, Locked, ReadOnly, Full, CannotOpen, Disk, Moved, Other };

// One of SQLite's result codes as the store meets it. Qt turns SQLite's
// extended codes on and passes them on as text: the low byte of each is
// its primary code.
struct KnownCode {
    int code;
    const char* name;
    Fault fault;
};

// SQLite's codes, primary and extended, that the store's file can give,
// each with the fault the player is told of.
std::span<const KnownCode> knownCodes();

// By the extended code where the table names it, otherwise by the primary
// code (the low byte), so a code no table lists still reads right.
Fault faultOf(const QSqlError& error);

// "<file> is damaged." and the like, for any fault; the driver's own text
// only for a fault the game does not know.
QString reasonFor(const QSqlError& error, const QString& path);
QString reasonFor(Fault fault, const QString& path);

// A file whose version this game does not know: a later game moved it on.
QString writtenByNewerVersion(const QString& path);

// The file's name as the player's system writes it.
QString shown(const QString& path);

// Leads every message of a store that keeps no history.
extern const QString kNotKept;

}  // namespace battenley::history
