// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a name stands for, so the store can tell that its file was
// deleted or replaced under it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace battenley::history {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t node = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The file `path` names now; nothing when there is none.
std::optional<FileIdentity> identityOf(const QString& path);

// What a file is and how it last changed: any write, truncation,
// replacement or change of its times moves one of these.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;  // the status change, which no program can set back

    bool operator==(const FileStamp&) const = default;
};

// The file's stamp; nothing when there is none.
std::optional<FileStamp> stampOf(const QString& path);
// A stamp as one line of text, and back (nothing for anything else).
std::string stampText(const FileStamp& stamp);
std::optional<FileStamp> stampFromText(std::string_view text);

}  // namespace battenley::history
