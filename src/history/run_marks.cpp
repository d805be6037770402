// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/run_marks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace battenley::history {

// The mark's state comes from up to three checks. A missing file reads as the default, Ended with
// no host. Lock info naming another non-empty host reads as OnAnotherHost. Otherwise the mark
// counts as Running only while some process still holds its lock.
RunMark runMarkAt(const QString& lockFile)
{
    if (!QFileInfo::exists(lockFile))
        return {};
    QLockFile lock(lockFile);
    qint64 pid = 0;
    QString host;
    QString application;
    // An empty host, as when the info cannot be read, is not taken for another computer and falls
    // through to the lock check.
    if (lock.getLockInfo(&pid, &host, &application) && !host.isEmpty()
        && host != QSysInfo::machineHostName())
        return {RunMark::State::OnAnotherHost, host};

#if defined(Q_OS_UNIX)
    const QByteArray path = QFile::encodeName(lockFile);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // ENOENT means the file went between the existence check and the open. Any other open failure
    // reads as Running with the host read above.
    if (fd < 0)
        return errno == ENOENT ? RunMark{} : RunMark{RunMark::State::Running, host};
    // A mark is locked before it takes its name, so one nobody holds is one
    // whose copy has ended.
    RunMark mark{RunMark::State::Running, host};
    // LOCK_NB returns at once. Taking the lock means no process holds it, so the file is removed
    // while this process still holds the lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(path.constData());
        mark.state = RunMark::State::Ended;
    }
    ::close(fd);
    return mark;
#else
    // Elsewhere the lock file's own check: its process is gone.
    lock.setStaleLockTime(0);
    // Taking the lock means nobody held it. unlock then removes the file, and the default Ended is
    // returned.
    if (lock.tryLock(0)) {
        lock.unlock();
        return {};
    }
    // Only LockFailedError, where another process holds the lock, counts as Running; any other
    // error reads as Ended.
    return {lock.error() == QLockFile::LockFailedError ? RunMark::State::Running
                                                       : RunMark::State::Ended,
            host};
#endif
}

#if defined(Q_OS_UNIX)

struct OwnRunMark::Held {
    int fd = -1;
    QByteArray path;
};

std::unique_ptr<OwnRunMark> OwnRunMark::make(const QString& lockFile)
{
    // Made under a name of its own, locked and written, then renamed into
    // place: no copy ever sees it unlocked.
    const QByteArray path = QFile::encodeName(lockFile);
    const QByteArray making = path + ".making";
    // O_EXCL fails when a ".making" file already exists, and then no mark is made.
    const int fd = ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    const QByteArray info = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
        + '\n';
    // Each step runs only if the one before succeeded, and a short write counts as failure.
    const bool made = ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::write(fd, info.constData(), static_cast<std::size_t>(info.size())) == info.size()
        && ::rename(making.constData(), path.constData()) == 0;
    if (!made) {
        ::unlink(making.constData());
        ::close(fd);
        return nullptr;
    }
    // The lock lives as long as this descriptor stays open.
    auto held = std::make_unique<Held>();
    held->fd = fd;
    held->path = path;
    return std::unique_ptr<OwnRunMark>(new OwnRunMark(std::move(held)));
}

// The name is removed before the descriptor closes, so it goes while still locked.
OwnRunMark::~OwnRunMark()
{
    ::unlink(held_->path.constData());
    ::close(held_->fd);
}

#else

struct OwnRunMark::Held {
    explicit Held(const QString& path) : lock(path) { }
    QLockFile lock;
};

std::unique_ptr<OwnRunMark> OwnRunMark::make(const QString& lockFile)
{
    auto held = std::make_unique<Held>(lockFile);
    held->lock.setStaleLockTime(0);
    // tryLock(0) does not wait, so a mark held elsewhere gives nothing at once.
    if (!held->lock.tryLock(0))
        return nullptr;
    return std::unique_ptr<OwnRunMark>(new OwnRunMark(std::move(held)));
}

OwnRunMark::~OwnRunMark() = default;

#endif

// Private: only make builds one, and only after the mark is held.
OwnRunMark::OwnRunMark(std::unique_ptr<Held> held) : held_(std::move(held)) { }

}  // namespace battenley::history
