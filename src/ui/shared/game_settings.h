// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own settings (where its windows were left), per user.
#pragma once

#include <QCoreApplication>
#include <QSettings>

namespace battenley::ui {

inline QSettings gameSettings()
{
    return QSettings(QSettings::UserScope, QCoreApplication::applicationName(),
                     QCoreApplication::applicationName());
}

}  // namespace battenley::ui
