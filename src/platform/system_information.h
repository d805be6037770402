// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the operating system's system-information tool.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <QString>
#include <QStringList>

namespace battenley::platform {

// Decodes registry value data the way the About screen reads it: a string
// value (type 1) is cut at its first zero byte; a 32-bit number (type 4) is
// its four bytes, least significant first, as decimal text. Any other type
// gives no value (the caller keeps what it had).
// A number is unsigned, as the registry defines it: 0xFFFFFFFF reads
// "4294967295", never "-1". Fewer than four bytes of a number give no value.
std::optional<std::string> decodeRegistryValue(std::uint32_t type,
                                               std::span<const unsigned char> data);

// Starts the tool detached and returns at once: on Windows through the
// registry's MSINFO entries, elsewhere the first known tool found on the PATH.
// False when there is none or it cannot be started.
bool startSystemInformationTool();

// The root key HKEY_LOCAL_MACHINE as its 32-bit handle.
inline constexpr std::uint32_t kLocalMachineKey = 0x80000002u;

// Reads the value `subKeyRef` of the key `keyName` under `keyRoot` into
// `keyVal`. True when the value was found and read; a value of a type that
// decodeRegistryValue does not know leaves `keyVal` as it was. On failure
// `keyVal` is empty. Without a registry (not Windows) nothing is ever found.
bool getKeyValue(std::uint32_t keyRoot, const std::string& keyName, const std::string& subKeyRef,
                 std::string& keyVal);

// The desktop system-information tools looked for on the PATH, best first:
// HardInfo (2 and the older 1), KDE's Info Center, CPU-X and Xfce's About
// (its System tab). Process monitors are left out on purpose.
QStringList systemInformationTools();

// Starts, detached, the first of `tools` that is an executable in a folder of
// `searchPath` (PATH syntax). A tool that cannot be started gives way to the
// next. Answers the path started, or nothing; an empty `searchPath` finds
// nothing (the process's own PATH is not consulted).
std::optional<QString> startFirstToolOnPath(const QStringList& tools, const QString& searchPath);

}  // namespace battenley::platform
