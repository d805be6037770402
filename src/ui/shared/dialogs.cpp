// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/dialogs.h"

namespace battenley::ui {

void tell(Dialogs& dialogs, std::string_view prompt, std::string_view title)
{
    // Only prompt and title are set, and the button answer is dropped.
    dialogs.message({.prompt = prompt, .title = title});
}

}  // namespace battenley::ui
