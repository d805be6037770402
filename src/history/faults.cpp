// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/faults.h"

#include <QDir>

namespace battenley::history {

const QString kNotKept = QStringLiteral("The career history is not being kept: ");

Fault faultOf(const QSqlError& error)
{
    // SQLite's primary result codes, which Qt passes on as text.
    switch (error.nativeErrorCode().toInt()) {
    case 11: return Fault::Damaged;     // SQLITE_CORRUPT
    case 26: return Fault::NotHistory;  // SQLITE_NOTADB
    case 5: return Fault::Locked;       // SQLITE_BUSY
    case 6: return Fault::Locked;       // SQLITE_LOCKED
    case 8: return Fault::ReadOnly;     // SQLITE_READONLY
    case 13: return Fault::Full;        // SQLITE_FULL
    case 14: return Fault::CannotOpen;  // SQLITE_CANTOPEN
    case 10: return Fault::Disk;        // SQLITE_IOERR
    default: return Fault::Other;
    }
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString reasonFor(const QSqlError& error, const QString& path)
{
    switch (faultOf(error)) {
    case Fault::Damaged: return QStringLiteral("%1 is damaged.").arg(shown(path));
    case Fault::NotHistory:
        return QStringLiteral("%1 is not a career history Battenley can read.").arg(shown(path));
    case Fault::Locked: return QStringLiteral("%1 is in use by another program.").arg(shown(path));
    case Fault::ReadOnly: return QStringLiteral("%1 cannot be written to.").arg(shown(path));
    case Fault::Full: return QStringLiteral("the disk holding %1 is full.").arg(shown(path));
    case Fault::CannotOpen: return QStringLiteral("%1 cannot be opened.").arg(shown(path));
    case Fault::Disk:
        return QStringLiteral("%1 could not be read or written (a disk error).").arg(shown(path));
    case Fault::Other: break;
    }
    return QStringLiteral("%1 could not be used (%2).").arg(shown(path), error.text());
}

}  // namespace battenley::history
