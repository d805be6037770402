// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal box and file dialog of the game goes through this interface,
// so that tests can read each prompt and give each answer.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

#include "core/message.h"

namespace battenley::ui {

// How a file dialog is set up.
struct FileDialogSpec {
    QString title;
    QString proposedName;
    QString defaultSuffix;  // added when the player types none
    QString filters;        // separated by ";;"
    QString folder;         // where it starts
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box; returns the button pressed.
    virtual Answer message(const Message& message) = 0;

    // Modal file dialogs; no value when the player cancels. The open dialog
    // accepts only a file that exists.
    virtual std::optional<QString> openFileName(const FileDialogSpec& spec) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogSpec& spec) = 0;

    // Where each message box comes up from now on: centred on the point
    // `centre` gives when the box opens, or over the active window when it
    // gives none.
    void placeBoxesBy(std::function<std::optional<QPoint>()> centre)
    {
        boxCentre_ = std::move(centre);
    }

protected:
    std::optional<QPoint> boxCentre() const { return boxCentre_ ? boxCentre_() : std::nullopt; }

private:
    std::function<std::optional<QPoint>()> boxCentre_;
};

// A box with one OK button and no icon.
void tell(Dialogs& dialogs, std::string_view prompt, std::string_view title = kAppTitle);

}  // namespace battenley::ui
