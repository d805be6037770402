// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the system-information tool's place is kept in the registry.
#include "platform/system_information.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <array>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace battenley::platform {
namespace {

// Read rights plus setting values and creating subkeys, as the tool's entries
// have always been opened.
constexpr REGSAM kKeyAccess = 0x2003F;
constexpr DWORD kValueBufferSize = 1024;

HKEY rootHandle(std::uint32_t keyRoot)
{
    // Predefined root keys are 32-bit values sign-extended into a handle.
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(keyRoot)));
}

LONG openKey(std::uint32_t keyRoot, const std::string& keyName, HKEY& key)
{
    LONG status = RegOpenKeyExA(rootHandle(keyRoot), keyName.c_str(), 0, kKeyAccess, &key);
    // A standard user may not write under HKEY_LOCAL_MACHINE; reading is all
    // that is needed, so ask for no more than that rather than find nothing.
    if (status == ERROR_ACCESS_DENIED)
        status = RegOpenKeyExA(rootHandle(keyRoot), keyName.c_str(), 0, KEY_READ, &key);
    return status;
}

}  // namespace

bool getKeyValue(std::uint32_t keyRoot, const std::string& keyName, const std::string& subKeyRef,
                 std::string& keyVal)
{
    HKEY key = nullptr;
    if (openKey(keyRoot, keyName, key) != ERROR_SUCCESS) {
        keyVal.clear();
        return false;
    }
    std::array<unsigned char, kValueBufferSize> buffer{};
    DWORD size = kValueBufferSize;
    DWORD type = 0;
    // Data longer than the buffer fails here (ERROR_MORE_DATA) like a missing value.
    const LONG status =
        RegQueryValueExA(key, subKeyRef.c_str(), nullptr, &type, buffer.data(), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        keyVal.clear();
        return false;
    }
    const std::size_t length = std::min<std::size_t>(size, buffer.size());
    if (auto decoded = decodeRegistryValue(type, std::span(buffer.data(), length)))
        keyVal = *decoded;
    return true;
}

bool startSystemInformationTool()
{
    std::string path;
    // The full path of the tool is started as it stands; only the folder entry
    // is checked for the program inside it.
    if (!getKeyValue(kLocalMachineKey, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
        std::string folder;
        if (!getKeyValue(kLocalMachineKey, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                         folder))
            return false;
        path = folder + "\\MSINFO32.EXE";
        if (!QFileInfo(QString::fromLocal8Bit(path)).isFile())
            return false;
    }
    if (path.empty())
        return false;
    // A normal window of its own; the game goes on at once.
    return QProcess::startDetached(QString::fromLocal8Bit(path), {});
}

}  // namespace battenley::platform
