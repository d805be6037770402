// The statistics screen: the hub of a career. It holds the career record
// and shows it; closing the screen discards the career.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

    // A loaded career replaces fields, level, caption and counters; the
    // per-match values stay.
    void load(const CareerRecord& loaded);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text14 = nullptr;
    QLineEdit* Text15 = nullptr;
    QLineEdit* Text16 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QWidget* Line1 = nullptr;
    QWidget* Line2 = nullptr;
    QWidget* Line3 = nullptr;
    QWidget* Line4 = nullptr;
    QWidget* Line5 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    CareerRecord record_;
    std::array<QLineEdit*, CareerRecord::kFieldCount> fields_{};
};

}  // namespace battenley::ui
