// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/running_copy.h"

#include <QDir>
#include <QStandardPaths>

namespace battenley::ui {
namespace {

// More copies than this share the last number's place.
constexpr int kCopies = 16;

}  // namespace

RunningCopy::RunningCopy(const QString& folder)
{
    const QDir locks(folder.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                         : folder);
    // When the folder cannot be made no lock is held, and the number stays 0.
    if (!locks.mkpath(QStringLiteral(".")))
        return;
    for (int number = 0; number < kCopies; ++number) {
        auto lock = std::make_unique<QLockFile>(
            locks.filePath(QStringLiteral("battenley-copy-%1.lock").arg(number)));
        // tryLock(0) does not wait: the lowest free number is taken, and its lock is held for as
        // long as this object lives.
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            number_ = number;
            return;
        }
    }
    // With all 16 locks held, this copy holds none and shares number 15's place.
    number_ = kCopies - 1;
}

}  // namespace battenley::ui
