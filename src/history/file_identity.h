// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a name stands for, so the store can tell that its file was
// deleted or replaced under it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace battenley::history {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t node = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The file `path` names now; nothing when there is none.
std::optional<FileIdentity> identityOf(const QString& path);

}  // namespace battenley::history
