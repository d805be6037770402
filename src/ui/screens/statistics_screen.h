// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics screen: the hub of a career. It holds the career record
// and shows it; closing the screen discards the career.
#pragma once

#include <QLineEdit>

#include <array>

#include "core/career_record.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class StatisticsScreen : public Screen {
    Q_OBJECT
public:
    // A new career record at its defaults.
    explicit StatisticsScreen(Game& game);

    const CareerRecord& record() const { return record_; }
    // For the match, which changes the record as it goes; the boxes catch
    // up through showRecord().
    CareerRecord& record() { return record_; }

    // Changes the record and shows the result.
    template <class Edit>
    void change(Edit&& edit)
    {
        edit(record_);
        showRecord();
    }

    // Brings the sixteen boxes and the caption up to date with the record.
    void showRecord();

    // A loaded career replaces the whole record.
    void load(const CareerRecord& loaded);

protected:
    void closeBoxPressed() override;

private:
    void playNextMatch();
    void openPractice();
    void buyNewBat();
    void exitToMenu();
    void saveGame();
    void aboutTheGame();
    void openCareerBook();

    CareerRecord record_;
    std::array<QLineEdit*, CareerRecord::kFieldCount> fieldBoxes_{};
};

}  // namespace battenley::ui
