// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scratch_file_system.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>
#include <unistd.h>

namespace battenley::history::testing {
namespace {

// Name of the one file that fill() grows and makeRoom() deletes, so the two always act on the same
// file.
const QString kFiller = QStringLiteral("filler");

// Builds the tmpfs size option, e.g. 1048576 gives "size=1048576"; the remount passes it again so
// the size stays as mounted.
std::string sizeOption(qint64 bytes) { return "size=" + std::to_string(bytes); }

}  // namespace

ScratchFileSystem::ScratchFileSystem(qint64 bytes) : bytes_(bytes)
{
    // Without an effective root id the mount is not tried: why_ holds the reason and mounted_
    // stays false.
    if (::geteuid() != 0) {
        why_ = QStringLiteral("mounting a small file system needs root");
        return;
    }
    // The tmpfs is mounted over the temporary folder itself, so every filePath() name lands on the
    // small file system.
    const QByteArray where = QFile::encodeName(folder_.path());
    if (::mount("battenley-test", where.constData(), "tmpfs", 0, sizeOption(bytes).c_str()) != 0) {
        // errno is read straight after the failing mount, before anything else can change it.
        why_ = QStringLiteral("tmpfs could not be mounted: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Set only on success; the destructor unmounts only when this is true.
    mounted_ = true;
}

ScratchFileSystem::~ScratchFileSystem()
{
    // MNT_DETACH detaches even while files are still open; the body runs before folder_ is
    // destroyed, so the folder is emptied only after the tmpfs is gone.
    if (mounted_)
        ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

bool ScratchFileSystem::fill()
{
    QFile filler(filePath(kFiller));
    // Unbuffered, so each write reaches the file system and the full disk shows at that write
    // rather than at a later flush.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    // Writes 4 KiB blocks until one is short or fails.
    while (filler.write(block) == block.size()) { }
    // True only when the loop ended on an error such as no space left; a short write with no error
    // gives false.
    return filler.error() != QFileDevice::NoError;
}

bool ScratchFileSystem::makeRoom() { return QFile::remove(filePath(kFiller)); }

bool ScratchFileSystem::remountReadOnly()
{
    // MS_REMOUNT with MS_RDONLY changes the existing mount in place.
    return ::mount("battenley-test", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                   MS_REMOUNT | MS_RDONLY, sizeOption(bytes_).c_str())
        == 0;
}

}  // namespace battenley::history::testing
