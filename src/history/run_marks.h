// SPDX-License-Identifier: GPL-3.0-or-later
// Each running copy of the game leaves a mark beside the history: a lock
// file it holds open and locked for as long as it runs. The lock dies with
// its process, whatever that process's id (in a sandbox every copy may have
// the same one), so a mark nobody holds is a copy that has ended.
#pragma once

#include <QString>

#include <memory>

namespace battenley::history {

struct RunMark {
    enum class State {
        Running,        // its copy holds it
        Ended,          // nobody holds it (cleared), or it is gone
        OnAnotherHost,  // made on another computer, which this one cannot ask
    };
    State state = State::Ended;
    QString host;  // the computer that made it, when known
};

// What the mark at `lockFile` says of its copy. An ended copy's mark is
// removed.
RunMark runMarkAt(const QString& lockFile);

// This copy's own mark, held until it is destroyed, then removed. It reads
// as the lock files of earlier versions of the game did (process id,
// program, computer), so that they see it for what it is too.
class OwnRunMark {
public:
    // Nothing when the mark cannot be made.
    static std::unique_ptr<OwnRunMark> make(const QString& lockFile);
    ~OwnRunMark();
    OwnRunMark(const OwnRunMark&) = delete;
    OwnRunMark& operator=(const OwnRunMark&) = delete;

private:
    struct Held;
    explicit OwnRunMark(std::unique_ptr<Held> held);
    std::unique_ptr<Held> held_;
};

}  // namespace battenley::history
