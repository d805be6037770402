// SPDX-License-Identifier: GPL-3.0-or-later
// A plain SQLite connection to a history file, beside the store: to build
// files by hand, to hold locks, and to look at what the store wrote.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>
#include <vector>

// Qt values as test failures show them.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '[' << texts.join(QStringLiteral("; ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace battenley::history::testing {

class RawFile {
public:
    explicit RawFile(const QString& path, const QString& options = {});
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    bool isOpen() const;
    // Runs one statement with its values bound in order; false (and
    // lastError()) when it fails.
    bool exec(const QString& sql, const QVariantList& values = {});
    // The rows of a query, each as its values.
    std::vector<QVariantList> rows(const QString& sql, const QVariantList& values = {});
    // The first value of the first row; invalid when there is none.
    QVariant value(const QString& sql, const QVariantList& values = {});
    QString lastError() const { return error_; }
    void close();

private:
    QString name_;
    QString error_;
};

// Everything that must hold in a history file whatever moment it was left
// at: one line for each thing that does not.
QStringList faultsIn(const QString& path);

}  // namespace battenley::history::testing
