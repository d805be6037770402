// SPDX-License-Identifier: GPL-3.0-or-later
// The career in play: its record, the player's home details, its place in
// the history, and the flags that last the whole run of the program.
//
// The game's shell owns the one instance. A career is in play from the
// moment the statistics screen is created until that screen is closed;
// hiding the screen keeps it. Screens show the career and send their
// requests here; the press, saving, spending and the Career Book's outlook
// take it from the shell, never from a window.
#pragma once

#include <QObject>

#include "core/career_record.h"
#include "history/history_store.h"

namespace battenley::ui {

class CareerInPlay : public QObject {
    Q_OBJECT
public:
    CareerInPlay() = default;

    // A new career at the record's defaults, no home details yet, not in
    // the history yet. The run's flags carry on.
    void begin();
    // The career is over; the record stays readable (a press that ended it
    // still records its match) until the next one begins.
    void end();
    bool inPlay() const { return inPlay_; }

    const CareerRecord& record() const { return record_; }
    // For the match, which changes the record as it goes; showChanges()
    // tells the screens once they should catch up.
    CareerRecord& record() { return record_; }

    // Changes the record and tells the screens.
    template <class Edit>
    void change(Edit&& edit)
    {
        edit(record_);
        emit changed();
    }
    void showChanges() { emit changed(); }

    // A loaded career replaces the whole record and the details.
    void load(const HomeDetails& home, const CareerRecord& record);

    // The details of the club offer accepted or of the game loaded; they name
    // the teams of a promotion.
    const HomeDetails& home() const { return home_; }
    void setHome(const HomeDetails& home) { home_ = home; }

    // What lasts for the whole run of the program beyond any one career.
    CareerRun& run() { return run_; }
    const CareerRun& run() const { return run_; }

    // The career's place in the history; none before it is recorded, when
    // history is not kept, or once the career is left.
    history::CareerId place() const { return inPlay_ ? place_ : history::CareerId::None; }
    void setPlace(history::CareerId place) { place_ = place; }

signals:
    // The record changed: what shows it catches up.
    void changed();

private:
    bool inPlay_ = false;
    CareerRecord record_;
    HomeDetails home_;
    CareerRun run_;
    history::CareerId place_ = history::CareerId::None;
};

}  // namespace battenley::ui
