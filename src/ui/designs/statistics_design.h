// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics screen's design: the career's sixteen fields and the
// buttons that lead on.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

#include "core/career_record.h"
#include "ui/layout/design.h"

namespace battenley::ui::statistics_design {

BATTENLEY_CONTROL(QWidget, underHeadingLine, "Line1");
BATTENLEY_CONTROL(QWidget, betweenColumnsLine, "Line2");
BATTENLEY_CONTROL(QWidget, aboveFinancesLine, "Line3");
BATTENLEY_CONTROL(QWidget, underFieldsLine, "Line4");
BATTENLEY_CONTROL(QWidget, aboveFooterLine, "Line5");
BATTENLEY_CONTROL(QLabel, statisticsHeading, "Label14");
BATTENLEY_CONTROL(QLabel, cricketingHeading, "Label16");
BATTENLEY_CONTROL(QLabel, miscellaneousHeading, "Label17");
BATTENLEY_CONTROL(QLabel, financialHeading, "Label18");
BATTENLEY_CONTROL(QLabel, nameLabel, "Label1");
BATTENLEY_CONTROL(QLineEdit, nameBox, "Text1");
BATTENLEY_CONTROL(QLabel, teamLabel, "Label3");
BATTENLEY_CONTROL(QLineEdit, teamBox, "Text3");
BATTENLEY_CONTROL(QLabel, matchesLabel, "Label4");
BATTENLEY_CONTROL(QLineEdit, matchesBox, "Text4");
BATTENLEY_CONTROL(QLabel, totalScoreLabel, "Label6");
BATTENLEY_CONTROL(QLineEdit, totalScoreBox, "Text6");
BATTENLEY_CONTROL(QLabel, totalCatchesLabel, "Label11");
BATTENLEY_CONTROL(QLineEdit, totalCatchesBox, "Text11");
BATTENLEY_CONTROL(QLabel, highScoreLabel, "Label5");
BATTENLEY_CONTROL(QLineEdit, highScoreBox, "Text13");
BATTENLEY_CONTROL(QLabel, averageLabel, "Label2");
BATTENLEY_CONTROL(QLineEdit, averageBox, "Text2");
BATTENLEY_CONTROL(QLabel, fiftiesLabel, "Label10");
BATTENLEY_CONTROL(QLineEdit, fiftiesBox, "Text14");
BATTENLEY_CONTROL(QLabel, hundredsLabel, "Label13");
BATTENLEY_CONTROL(QLineEdit, hundredsBox, "Text15");
BATTENLEY_CONTROL(QLabel, skillLabel, "Label7");
BATTENLEY_CONTROL(QLineEdit, skillBox, "Text7");
BATTENLEY_CONTROL(QLabel, ratingLabel, "Label12");
BATTENLEY_CONTROL(QLineEdit, ratingBox, "Text12");
BATTENLEY_CONTROL(QLabel, batPercentageLabel, "Label15");
BATTENLEY_CONTROL(QLineEdit, batPercentageBox, "Text16");
BATTENLEY_CONTROL(QLabel, salaryLabel, "Label8");
BATTENLEY_CONTROL(QLineEdit, salaryBox, "Text8");
BATTENLEY_CONTROL(QLabel, balanceLabel, "Label9");
BATTENLEY_CONTROL(QLineEdit, balanceBox, "Text9");
BATTENLEY_CONTROL(QLineEdit, matchScoreBox, "Text5");
BATTENLEY_CONTROL(QLineEdit, matchCatchesBox, "Text10");
BATTENLEY_CONTROL(QPushButton, playNextMatch, "Command1");
BATTENLEY_CONTROL(QPushButton, openPractice, "Command2");
BATTENLEY_CONTROL(QPushButton, buyNewBat, "Command5");
BATTENLEY_CONTROL(QPushButton, exitToMenu, "Command3");
BATTENLEY_CONTROL(QPushButton, saveGame, "Command6");
BATTENLEY_CONTROL(QPushButton, aboutTheGame, "Command4");
// Not in the first drawing of the screen: it takes the next free identifier.
BATTENLEY_CONTROL(QPushButton, openCareerBook, "Command7");

// The career's sixteen fields in the record's order; matchScoreBox and
// matchCatchesBox are kept for the report and never shown.
// Box n shows the record's figure n + 1.
inline constexpr std::array fieldBoxes{
    nameBox,      averageBox, teamBox,     matchesBox,      matchScoreBox,   totalScoreBox,
    skillBox,     salaryBox,  balanceBox,  matchCatchesBox, totalCatchesBox, ratingBox,
    highScoreBox, fiftiesBox, hundredsBox, batPercentageBox};
static_assert(fieldBoxes.size() <= CareerRecord::kNumberedFigures);

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::statistics_design
