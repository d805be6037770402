// SPDX-License-Identifier: GPL-3.0-or-later
// A small file system of its own (tmpfs) for a test that needs the disk
// full or read-only. Mounting needs root: a test checks mounted() and skips
// with the reason otherwise.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace battenley::history::testing {

class ScratchFileSystem {
public:
    explicit ScratchFileSystem(qint64 bytes);
    ~ScratchFileSystem();
    ScratchFileSystem(const ScratchFileSystem&) = delete;
    ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    // Why it could not be mounted.
    const QString& why() const { return why_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Every byte left taken by one file; false when the disk did not fill.
    bool fill();
    // The filling file gone again.
    bool makeRoom();
    bool remountReadOnly();

private:
    QTemporaryDir folder_;
    qint64 bytes_;
    bool mounted_ = false;
    QString why_;
};

}  // namespace battenley::history::testing
