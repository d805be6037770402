// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/faults.h"

#include <QDir>

#include <array>

namespace battenley::history {
namespace {

// SQLite's result codes (sqlite3.h), primary and extended.
constexpr std::array<KnownCode, 34> kKnownCodes = {{
    {3, "SQLITE_PERM", Fault::ReadOnly},
    {5, "SQLITE_BUSY", Fault::Locked},
    {261, "SQLITE_BUSY_RECOVERY", Fault::Locked},
    {517, "SQLITE_BUSY_SNAPSHOT", Fault::Locked},
    {773, "SQLITE_BUSY_TIMEOUT", Fault::Locked},
    {6, "SQLITE_LOCKED", Fault::Locked},
    {262, "SQLITE_LOCKED_SHAREDCACHE", Fault::Locked},
    {8, "SQLITE_READONLY", Fault::ReadOnly},
    {264, "SQLITE_READONLY_RECOVERY", Fault::ReadOnly},
    {520, "SQLITE_READONLY_CANTLOCK", Fault::ReadOnly},
    {776, "SQLITE_READONLY_ROLLBACK", Fault::ReadOnly},
    {1032, "SQLITE_READONLY_DBMOVED", Fault::Moved},
    {1288, "SQLITE_READONLY_CANTINIT", Fault::ReadOnly},
    {1544, "SQLITE_READONLY_DIRECTORY", Fault::ReadOnly},
    {10, "SQLITE_IOERR", Fault::Disk},
    {266, "SQLITE_IOERR_READ", Fault::Disk},
    {522, "SQLITE_IOERR_SHORT_READ", Fault::Disk},
    {778, "SQLITE_IOERR_WRITE", Fault::Disk},
    {1034, "SQLITE_IOERR_FSYNC", Fault::Disk},
    {1546, "SQLITE_IOERR_TRUNCATE", Fault::Disk},
    {4874, "SQLITE_IOERR_SHMSIZE", Fault::Full},  // the shared index could not grow
    {5386, "SQLITE_IOERR_SHMMAP", Fault::Disk},
    {11, "SQLITE_CORRUPT", Fault::Damaged},
    {523, "SQLITE_CORRUPT_SEQUENCE", Fault::Damaged},
    {779, "SQLITE_CORRUPT_INDEX", Fault::Damaged},
    {13, "SQLITE_FULL", Fault::Full},
    {14, "SQLITE_CANTOPEN", Fault::CannotOpen},
    {526, "SQLITE_CANTOPEN_ISDIR", Fault::CannotOpen},
    {782, "SQLITE_CANTOPEN_FULLPATH", Fault::CannotOpen},
    {1550, "SQLITE_CANTOPEN_SYMLINK", Fault::CannotOpen},
    {26, "SQLITE_NOTADB", Fault::NotHistory},
    {4, "SQLITE_ABORT", Fault::Other},
    {7, "SQLITE_NOMEM", Fault::Other},
    {19, "SQLITE_CONSTRAINT", Fault::Other},
}};

}  // namespace

// Ends in a colon and a space so that a reason follows it directly; the reasons below are written
// to read after it, such as "the disk holding … is full."
const QString kNotKept = QStringLiteral("The career history is not being kept: ");

std::span<const KnownCode> knownCodes() { return kKnownCodes; }

Fault faultOf(const QSqlError& error)
{
    // Qt hands the driver's code over as text; text that is not a whole number, an empty code
    // among them, gives Other.
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber)
        return Fault::Other;
    // The exact code is tried first, so an extended code whose fault differs from its primary's
    // keeps its own: 1032 gives Moved, not the ReadOnly of its low byte 8.
    for (const KnownCode& known : kKnownCodes)
        if (known.code == code)
            return known.fault;
    // An extended code the table does not list falls back to its primary code: 1290 & 0xFF is 10,
    // which gives Disk.
    const int primary = code & 0xFF;
    for (const KnownCode& known : kKnownCodes)
        if (known.code == primary)
            return known.fault;
    // Neither the whole code nor its low byte is listed, as for a driver code outside the table.
    return Fault::Other;
}

// Qt's separator conversion, so on Windows "a/b.db" is shown as "a\b.db".
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString reasonFor(Fault fault, const QString& path)
{
    // Each fault except Other has its own sentence, with the path in the player's form; for Other
    // the switch leaves by break and the result is an empty string, so callers needing text for
    // that case use the QSqlError overload.
    switch (fault) {
    case Fault::Damaged: return QStringLiteral("%1 is damaged.").arg(shown(path));
    case Fault::NotHistory:
        return QStringLiteral("%1 is not a career history Battenley can read.").arg(shown(path));
    case Fault::Locked: return QStringLiteral("%1 is in use by another program.").arg(shown(path));
    case Fault::ReadOnly: return QStringLiteral("%1 cannot be written to.").arg(shown(path));
    case Fault::Full: return QStringLiteral("the disk holding %1 is full.").arg(shown(path));
    case Fault::CannotOpen: return QStringLiteral("%1 cannot be opened.").arg(shown(path));
    case Fault::Disk:
        return QStringLiteral("%1 could not be read or written (a disk error).").arg(shown(path));
    case Fault::Moved:
        return QStringLiteral("%1 was deleted or replaced while the game was running.")
            .arg(shown(path));
    case Fault::Other: break;
    }
    return {};
}

QString reasonFor(const QSqlError& error, const QString& path)
{
    const Fault fault = faultOf(error);
    // A known fault keeps the driver's wording out of the message.
    if (fault != Fault::Other)
        return reasonFor(fault, path);
    // Only an unrecognised fault shows the driver's own text, next to the path.
    return QStringLiteral("%1 could not be used (%2).").arg(shown(path), error.text());
}

QString writtenByNewerVersion(const QString& path)
{
    return QStringLiteral("%1 was written by a newer version of Battenley.").arg(shown(path));
}

}  // namespace battenley::history
