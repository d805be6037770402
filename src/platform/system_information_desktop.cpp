// SPDX-License-Identifier: GPL-3.0-or-later
// Desktops without a registry: look for a system-information tool on the PATH.
#include "platform/system_information.h"

namespace battenley::platform {

bool getKeyValue(std::uint32_t, const std::string&, const std::string&, std::string& keyVal)
{
    keyVal.clear();
    return false;
}

bool startSystemInformationTool()
{
    return startFirstToolOnPath(systemInformationTools(), qEnvironmentVariable("PATH")).has_value();
}

}  // namespace battenley::platform
