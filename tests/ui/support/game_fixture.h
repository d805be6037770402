// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game for a screen test: real screens, fake boxes and file
// dialogs, a clock that stands still and draws the test can set out.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/random.h"
#include "doubles/draws.h"
#include "doubles/scripted_random.h"
#include "support/fake_dialogs.h"
#include "ui/look/fonts.h"
// Every screen and its design, through the shell's list of screens.
#include "ui/shell/game.h"

namespace battenley::ui::testing {

// Once per test program, before any screen is built.
inline void prepareScreenTests()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    loadGameFonts();
}

// Draws that bring no catch, no promotion and no bookie.
using battenley::testing::drawForScore;
using battenley::testing::kQuietDraw;

struct GameFixture {
    // The career history in a folder of the fixture's own.
    GameFixture() : GameFixture(QString()) { }
    // The career history at `historyAt` instead, when it is not empty.
    // As this running copy of the game (0: the first).
    explicit GameFixture(const QString& historyAt, int copy = 0)
        : historyPath(historyAt.isEmpty() ? historyFolder.filePath(QStringLiteral("careers.sqlite"))
                                          : historyAt),
          copy(copy)
    {
    }

    QTemporaryDir historyFolder;
    QString historyPath;
    int copy = 0;
    // A clock that stands still at 12:34:56.25; the draws a test sets out
    // come first, the seeded generator gives the rest.
    battenley::testing::FakeClock clock{45296.25};
    Random generator{clock, 0x1234};
    battenley::testing::ScriptedRandom draws{generator};
    FakeDialogs dialogs;
    int programEnds = 0;
    bool systemInformationStarts = false;
    int systemInformationCalls = 0;
    Game game{{.dialogs = dialogs,
               .random = draws,
               .endProgram = [this] { ++programEnds; },
               .startSystemInformation =
                   [this] {
                       ++systemInformationCalls;
                       return systemInformationStarts;
                   },
               .historyPath = historyPath,
               .copy = copy}};

    template <class S>
    bool shown() const
    {
        const S* screen = game.find<S>();
        return screen && screen->isVisible();
    }

    // From the menu through the details and the club offer to the
    // statistics screen.
    StatisticsScreen& newCareer(const QString& name = QStringLiteral("Ann"),
                                const QString& city = QStringLiteral("Leeds"),
                                const QString& state = QStringLiteral("Yorkshire"),
                                const QString& country = QStringLiteral("England"))
    {
        MenuScreen& menu = game.show<MenuScreen>();
        QTest::mouseClick(menu_design::newGame.in(menu), Qt::LeftButton);
        DetailsScreen& start = *game.find<DetailsScreen>();
        for (auto [box, text] : {std::pair{details_design::nameBox, name},
                                 {details_design::cityBox, city},
                                 {details_design::stateBox, state},
                                 {details_design::countryBox, country}}) {
            box.in(start)->clear();
            QTest::keyClicks(box.in(start), text);
        }
        QTest::mouseClick(details_design::confirmDetails.in(start), Qt::LeftButton);
        QTest::mouseClick(club_offer_design::acceptClub.in(*game.find<ClubOfferScreen>()),
                          Qt::LeftButton);
        return *game.find<StatisticsScreen>();
    }

    // "Save Game" into `path`, chosen in the file dialog: the one box's
    // prompt ("Game saved" when it went well), or what came instead.
    QString saveAs(StatisticsScreen& statistics, const QString& path)
    {
        dialogs.boxes.clear();
        dialogs.files = {path};
        statistics_design::saveGame.in(statistics)->click();
        if (dialogs.boxes.size() != 1)
            return QStringLiteral("%1 boxes").arg(dialogs.boxes.size());
        return dialogs.boxes[0].prompt;
    }
};

// Clicks a button the player can see and use.
inline void press(QAbstractButton* button)
{
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + " is not on screen"));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The sixteen fields as the statistics screen shows them.
inline QStringList shownFields(const StatisticsScreen& statistics)
{
    QStringList out;
    for (const Control<QLineEdit>& box : statistics_design::fieldBoxes)
        out << box.in(statistics)->text();
    return out;
}

}  // namespace battenley::ui::testing
