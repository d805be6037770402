// SPDX-License-Identifier: GPL-3.0-or-later
// How the store's values go into SQLite and come back out.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace battenley::history {

// Bound as a blob, so the bytes come back exactly as given. Never null: an
// empty text is still a value.
inline QVariant bytesOf(std::string_view text)
{
    if (text.empty())
        return QByteArray("");
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A text column's value; a file written by hand may hold SQL text rather
// than blobs.
inline std::string textOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return value.toString().toStdString();
}

// Bound as SQLite integers whatever the platform's long is.
inline QVariant whole(std::int64_t value) { return QVariant(static_cast<qlonglong>(value)); }

inline QVariant flag(bool value) { return QVariant(value ? 1 : 0); }

inline QString timeText(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

inline QDateTime timeOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// A figure of the record as a whole number, as the game reads it: the
// value's own number, rounded down; 0 beyond what a column holds.
inline std::int64_t wholeOf(const NumberText& value)
{
    const double number = std::floor(value.lenientValue());
    constexpr double kLimit = 9.0e18;
    if (!(number > -kLimit && number < kLimit))
        return 0;
    return static_cast<std::int64_t>(number);
}

}  // namespace battenley::history
