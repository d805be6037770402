// SPDX-License-Identifier: GPL-3.0-or-later
// Files as bytes, for tests that must see a saved game exactly as it lies
// on disk.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

namespace battenley::ui::testing {

// The whole file, or a marker that no file can hold.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every entry of a folder, hidden ones and temporary files included.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace battenley::ui::testing
