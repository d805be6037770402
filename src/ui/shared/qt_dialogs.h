// SPDX-License-Identifier: GPL-3.0-or-later
// The game's boxes and file dialogs as Qt draws them.
#pragma once

#include "ui/shared/dialogs.h"

namespace battenley::ui {

class QtDialogs final : public Dialogs {
public:
    Answer message(const Message& message) override;
    std::optional<QString> openFileName(const FileDialogSpec& spec) override;
    std::optional<QString> saveFileName(const FileDialogSpec& spec) override;
};

}  // namespace battenley::ui
