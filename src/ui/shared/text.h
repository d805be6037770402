// SPDX-License-Identifier: GPL-3.0-or-later
// Career texts are UTF-8 std::strings; the screens show QStrings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace battenley::ui {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text) { return text.toStdString(); }

}  // namespace battenley::ui
