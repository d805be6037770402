// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/file_identity.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace battenley::history {

std::optional<FileIdentity> identityOf(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat about { };
    if (::stat(QFile::encodeName(path).constData(), &about) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(about.st_dev),
                        static_cast<std::uint64_t>(about.st_ino)};
#else
    // Where files have no numbers, a file there at all is the best sign.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return FileIdentity{};
#endif
}

}  // namespace battenley::history
