// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_information.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <charconv>

namespace battenley::platform {
namespace {

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegDword = 4;

}  // namespace

// A string with no zero byte keeps the whole span, and an empty span gives an empty string. A
// number reads only its first four bytes, lowest first: 0x10 0x27 0x00 0x00 gives "10000".
std::optional<std::string> decodeRegistryValue(std::uint32_t type,
                                               std::span<const unsigned char> data)
{
    if (type == kRegSz) {
        const auto end = std::find(data.begin(), data.end(), static_cast<unsigned char>(0));
        return std::string(data.begin(), end);
    }
    if (type == kRegDword) {
        if (data.size() < 4)
            return std::nullopt;
        const std::uint32_t number = static_cast<std::uint32_t>(data[0])
            | static_cast<std::uint32_t>(data[1]) << 8 | static_cast<std::uint32_t>(data[2]) << 16
            | static_cast<std::uint32_t>(data[3]) << 24;
        // Ten digits hold the largest std::uint32_t, 4294967295, so to_chars cannot run out of
        // room.
        char digits[10];
        const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
        return std::string(digits, result.ptr);
    }
    return std::nullopt;
}

// The order of this list is the order startFirstToolOnPath tries them in.
QStringList systemInformationTools()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("cpu-x"), QStringLiteral("xfce4-about")};
}

std::optional<QString> startFirstToolOnPath(const QStringList& tools, const QString& searchPath)
{
    // An empty element would mean the current folder: never start from there.
    const QStringList folders = searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // findExecutable given no folders would search the process's PATH instead.
    if (folders.isEmpty())
        return std::nullopt;
    // A tool that is found but fails to start falls through to the next, so a later tool can still
    // be the one that runs.
    for (const QString& tool : tools) {
        const QString path = QStandardPaths::findExecutable(tool, folders);
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return path;
    }
    return std::nullopt;
}

}  // namespace battenley::platform
