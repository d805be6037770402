// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the game's running copies this is, so that each opens its
// windows apart from the others'. Each copy holds the lowest-numbered free
// lock of a folder for as long as it runs: a copy started while another
// runs gets 1, and once the first ends the next copy started gets 0 again.
// A crashed copy's lock is taken over (QLockFile knows a dead owner).
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace battenley::ui {

class RunningCopy {
public:
    // The locks in `folder`; empty: the user's runtime folder.
    explicit RunningCopy(const QString& folder = {});

    // 0 for the first copy; 0 too when no lock could be taken at all.
    int number() const { return number_; }

private:
    std::unique_ptr<QLockFile> lock_;
    int number_ = 0;
};

}  // namespace battenley::ui
