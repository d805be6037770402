// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/file_identity.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <charconv>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace battenley::history {

// Device and inode numbers, which stat reads through symbolic links; a path that stat cannot
// reach, a missing file among them, gives no identity.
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
    // Every existing file gets the same default identity here, so two identities compare equal
    // even for different files.
    return FileIdentity{};
#endif
}

std::optional<FileStamp> stampOf(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat about { };
    if (::stat(QFile::encodeName(path).constData(), &about) != 0)
        return std::nullopt;
    // Whole seconds times 10^9 plus the nanoseconds: 3 s and 250 ns give 3000000250.
    const auto ns = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return FileStamp{
        static_cast<std::uint64_t>(about.st_dev), static_cast<std::uint64_t>(about.st_ino),
        static_cast<std::int64_t>(about.st_size), ns(about.st_mtim), ns(about.st_ctim)};
#else
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    // Device and node are 0 here, and times have only millisecond precision, scaled to
    // nanoseconds: 1234 ms becomes 1234000000.
    return FileStamp{0, 0, file.size(), file.lastModified().toMSecsSinceEpoch() * 1000000,
                     file.metadataChangeTime().toMSecsSinceEpoch() * 1000000};
#endif
}

namespace {

constexpr std::string_view kStampHeading = "battenley-history-checked 1";

}  // namespace

std::string stampText(const FileStamp& stamp)
{
    std::string text(kStampHeading);
    // 24 characters hold any 64-bit integer, which needs at most 20 digits and a sign.
    std::array<char, 24> digits{};
    const auto add = [&](auto value) {
        const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        text += ' ';
        text.append(digits.data(), end);
    };
    // The five fields go out in this order, each after one space, then a newline; stampFromText
    // reads them back in the same order.
    add(stamp.device);
    add(stamp.node);
    add(stamp.size);
    add(stamp.modifiedNs);
    add(stamp.changedNs);
    text += '\n';
    return text;
}

std::optional<FileStamp> stampFromText(std::string_view text)
{
    if (!text.starts_with(kStampHeading) || !text.ends_with('\n'))
        return std::nullopt;
    const char* at = text.data() + kStampHeading.size();
    // The end stops before the final newline, so from_chars never reads it.
    const char* end = text.data() + text.size() - 1;
    FileStamp stamp;
    const auto read = [&](auto& value) {
        // Each field needs exactly one space before it; from_chars skips no white space, so a
        // doubled space fails.
        if (at == end || *at != ' ')
            return false;
        ++at;
        const auto [next, ec] = std::from_chars(at, end, value);
        // Empty, unparsable or out-of-range fields reject the whole text.
        if (ec != std::errc() || next == at)
            return false;
        at = next;
        return true;
    };
    // at != end rejects anything left after the fifth field, so the text must hold exactly five
    // numbers.
    if (!read(stamp.device) || !read(stamp.node) || !read(stamp.size) || !read(stamp.modifiedNs)
        || !read(stamp.changedNs) || at != end)
        return std::nullopt;
    return stamp;
}

}  // namespace battenley::history
