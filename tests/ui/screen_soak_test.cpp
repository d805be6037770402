// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded soak of the real screens: thousands of random clicks, keys,
// access keys, close boxes and typing on whatever windows of the game are
// up, every box and file dialog answered at random. After each action the
// game must still be whole: a window shown (or the program ended by a way
// that ends it), the statistics screen's counters, level and numbers sound,
// every save and load exactly what it said.
//
// A failure names the seed and the action; BATTENLEY_SOAK_SEED replays a
// seed, BATTENLEY_SOAK_ACTIONS runs longer.
#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <map>
#include <random>

#include "core/convert.h"
#include "doubles/record_builder.h"
#include "save/saved_game.h"
#include "support/file_bytes.h"
#include "support/hostile_texts.h"
#include "support/screen_test.h"
#include "ui/shell/saved_games.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;
using battenley::testing::RecordBuilder;

namespace {

constexpr int kDefaultActions = 3000;

unsigned environmentNumber(const char* name, unsigned otherwise)
{
    bool given = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&given);
    return given ? value : otherwise;
}

// Every screen of the game that is on screen, in a fixed order.
QList<Screen*> shownScreens()
{
    QList<Screen*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* screen = qobject_cast<Screen*>(window); screen && screen->isVisible())
            shown << screen;
    std::sort(shown.begin(), shown.end(),
              [](const Screen* a, const Screen* b) { return a->objectName() < b->objectName(); });
    return shown;
}

template <class W>
QList<W*> usable(const Screen& screen)
{
    QList<W*> out;
    for (W* widget : screen.findChildren<W*>())
        if (widget->isVisible() && widget->isEnabled())
            out << widget;
    return out;
}

QString expectedCaption(std::int16_t level)
{
    switch (level) {
    case 0: return QStringLiteral("Level : Club");
    case 1: return QStringLiteral("Level : City ");
    case 2: return QStringLiteral("Level : State");
    default: return QStringLiteral("Level : Country");
    }
}

// "Exit Game"; the only button that ends the program.
bool endsProgram(const QWidget& widget)
{
    return widget.objectName() == QLatin1String(menu_design::exitGame.name);
}

// What a counter's field says, an empty field counting as 0.
std::optional<double> counterText(const std::string& text)
{
    return text.empty() ? std::optional<double>(0) : strictReal(text);
}

// The role of field n (1 to 16) of the career, as the statistics screen shows it.
const char* fieldRole(int n)
{
    return statistics_design::fieldBoxes[static_cast<std::size_t>(n - 1)].role;
}

QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class ScreenSoakTest : public ScreenTest {
    Q_OBJECT

    unsigned seed = 0;
    std::mt19937 draws;
    QTemporaryDir folder;
    QStringList savedGames;                                    // where saves go and loads come from
    std::vector<std::pair<QString, QByteArray>> careersAhead;  // saved games far into a career
    QString folderAsFile;                                      // a folder where a file is expected
    QString inMissingFolder;                                   // in a folder that does not exist
    std::deque<QString> recent;  // the last actions, for a failure's report
    int action = 0;
    int programEnds = 0;
    int saves = 0;
    int loads = 0;
    int matches = 0;
    int accessPresses = 0;  // access keys that pressed a button
    int keysPressed = 0;    // keys that reached a window
    std::map<QString, int> boxTitles;

    int below(int n) { return static_cast<int>(draws() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // What went wrong, with the seed, the action and the actions before it.
    QString about(const QString& what) const
    {
        return QStringLiteral("%1; seed %2, action %3; last actions:\n  %4")
            .arg(what)
            .arg(seed)
            .arg(action)
            .arg(QStringList(recent.begin(), recent.end()).join(QStringLiteral("\n  ")));
    }

    void note(const QString& what)
    {
        recent.push_back(what);
        if (recent.size() > 12)
            recent.pop_front();
    }

    // A new run of the program, past the splash's timer, which the soak
    // fires itself so that real time plays no part.
    void startProgram()
    {
        f = std::make_unique<GameInFolder>();
        f->generator.reseed(static_cast<float>(below(86400)));
        f->dialogs.onBox = [this](const ShownBox& box) {
            f->dialogs.answers = {box.buttons == Buttons::OkCancel && chance(50) ? Answer::Cancel
                                                                                 : Answer::Ok};
        };
        connect(&f->game, &Game::screenShown, this, [this](const QString& shown) {
            matches += shown == QLatin1String(match_report_design::window.name);
        });
        f->game.start();
        splash_design::splashTimer.in(*f->game.find<SplashScreen>())->stop();
        QCoreApplication::processEvents();
    }

    // Each action may open one file dialog; its answer is set out before.
    std::optional<QString> fileAnswer()
    {
        switch (below(10)) {
        case 0:
        case 1:
        case 2: return std::nullopt;
        case 3: return folderAsFile;
        case 4: return inMissingFolder;
        case 5: {
            const int ahead = below(static_cast<int>(careersAhead.size()));
            return careersAhead[static_cast<std::size_t>(ahead)].first;
        }
        default: return savedGames[below(static_cast<int>(savedGames.size()))];
        }
    }

    // One random action; says whether it may end the program.
    bool act()
    {
        const QList<Screen*> shown = shownScreens();
        if (shown.isEmpty())
            return false;
        Screen* screen = shown[below(static_cast<int>(shown.size()))];
        const QString name = screen->objectName();
        const int kind = below(100);

        if (auto* splash = qobject_cast<SplashScreen*>(screen); splash && kind < 50) {
            tick(*splash);
            return false;
        }
        // Ending the program is tried now and then, not so often that the
        // soak never gets far into a career.
        const bool mayEnd = chance(10);
        const bool endsOnClose = qobject_cast<MenuScreen*>(screen)
            || qobject_cast<TitleScreen*>(screen) || qobject_cast<IntroductionScreen*>(screen);
        if (kind < 45 || (kind < 52 && endsOnClose && !mayEnd)) {
            QList<QAbstractButton*> buttons = usable<QAbstractButton>(*screen);
            if (!mayEnd)
                buttons.removeIf([](const QAbstractButton* b) { return endsProgram(*b); });
            if (buttons.isEmpty())
                return false;
            QAbstractButton* button = buttons[below(static_cast<int>(buttons.size()))];
            note(QStringLiteral("click %1.%2").arg(name, button->objectName()));
            const bool ends = endsProgram(*button);
            QTest::mouseClick(button, Qt::LeftButton);
            return ends;
        }
        if (kind < 52) {
            note(QStringLiteral("close box of %1").arg(name));
            screen->close();
            return endsOnClose;
        }
        if (kind < 72)
            return pressKey();
        if (kind < 75) {
            pressAccessKey();
            return false;
        }
        typeInto(*screen);
        return false;
    }

    // The splash's timer, at once.
    void tick(SplashScreen& splash)
    {
        note(QStringLiteral("splash timer"));
        splash_design::splashTimer.in(splash)->start(0);
        QTRY_VERIFY2(!f->game.find<SplashScreen>(), qPrintable(about("the splash stays")));
    }

    // A key as the player presses it: to the window that has the keyboard.
    bool pressKey()
    {
        static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return,
                                       Qt::Key_Enter, Qt::Key_Space,   Qt::Key_Escape,
                                       Qt::Key_Up,    Qt::Key_Down,    Qt::Key_Left,
                                       Qt::Key_Right, Qt::Key_A,       Qt::Key_Backspace};
        QWidget* window = QApplication::activeWindow();
        if (!qobject_cast<Screen*>(window) || !window->isVisible())
            return false;
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        const Qt::Key key = keys[below(static_cast<int>(std::size(keys)))];
        note(QStringLiteral("key %1 on %2.%3")
                 .arg(QKeySequence(key).toString(), window->objectName(), target->objectName()));
        const bool ends = endsProgram(*target)
            && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
        QTest::keyClick(target, key);
        ++keysPressed;
        return ends;
    }

    // Alt and a letter, mostly one that a button of the window shows; the
    // press comes after the button's animation, which is waited for.
    void pressAccessKey()
    {
        auto* window = qobject_cast<Screen*>(QApplication::activeWindow());
        if (!window || !window->isVisible())
            return;
        QChar letter = QChar(u'a' + below(26));
        const QList<QAbstractButton*> buttons = usable<QAbstractButton>(*window);
        if (!buttons.isEmpty() && chance(75)) {
            const QString caption = buttons[below(static_cast<int>(buttons.size()))]->text();
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            if (amp >= 0 && amp + 1 < caption.size())
                letter = caption[amp + 1].toLower();
        }
        note(QStringLiteral("Alt+%1 on %2").arg(letter, window->objectName()));
        QList<QPointer<QAbstractButton>> watched(buttons.begin(), buttons.end());
        const auto anyDown = [&watched] {
            return std::any_of(watched.begin(), watched.end(),
                               [](const QPointer<QAbstractButton>& b) { return b && b->isDown(); });
        };
        QTest::keyClick(window, letter.toLatin1(), Qt::AltModifier);
        accessPresses += anyDown();
        // The press comes once the button's animation ends; the window may
        // be gone by then.
        const QDeadlineTimer deadline(5000);
        while (anyDown() && !deadline.hasExpired())
            QTest::qWait(5);
        QVERIFY2(!anyDown(), qPrintable(about("a button stays down")));
    }

    // Text into a box: a hostile detail pasted, or a few keys typed.
    void typeInto(Screen& screen)
    {
        QList<QWidget*> boxes;
        for (QLineEdit* box : usable<QLineEdit>(screen))
            boxes << box;
        for (QPlainTextEdit* area : usable<QPlainTextEdit>(screen))
            boxes << area;
        if (boxes.isEmpty())
            return;
        QWidget* box = boxes[below(static_cast<int>(boxes.size()))];
        auto* line = qobject_cast<QLineEdit*>(box);
        if (line && !line->isReadOnly() && chance(40)) {
            const auto& table = hostileDetails();
            const auto& row =
                table[static_cast<std::size_t>(below(static_cast<int>(table.size())))];
            note(QStringLiteral("paste \"%1\" into %2.%3")
                     .arg(QString::fromLatin1(row.what), screen.objectName(), box->objectName()));
            line->setText(row.texts[static_cast<std::size_t>(below(4))]);
            return;
        }
        QString keys;
        for (int n = 1 + below(6); n > 0; --n)
            keys += QLatin1Char(" ,\"aZ9-."[below(8)]);
        note(QStringLiteral("type \"%1\" into %2.%3")
                 .arg(keys, screen.objectName(), box->objectName()));
        QTest::keyClicks(box, keys);
    }

    // The career the statistics screen holds is whole and shown as it is.
    void checkStatistics()
    {
        const StatisticsScreen* statistics = f->game.find<StatisticsScreen>();
        if (!statistics)
            return;
        const CareerRecord& r = f->game.career()->record();
        for (int n = 1; n <= static_cast<int>(statistics_design::fieldBoxes.size()); ++n) {
            const QLineEdit* box =
                statistics_design::fieldBoxes[static_cast<std::size_t>(n - 1)].in(*statistics);
            QVERIFY2(box->text() == toQString(r.fieldText(n)).left(box->maxLength()),
                     qPrintable(about(
                         QStringLiteral("%1 shows \"%2\", the career holds \"%3\"")
                             .arg(QLatin1String(fieldRole(n)))
                             .arg(box->text().left(40), toQString(r.fieldText(n)).left(40)))));
        }
        const struct {
            const std::string& field;
            std::int32_t counter;
            const char* name;
        } mirrors[] = {{r.matches.text(), r.matches.count(), "matches"},
                       {r.totalRuns.text(), r.totalRuns.count(), "totalRuns"},
                       {r.totalCatches.text(), r.totalCatches.count(), "totalCatches"},
                       {r.fifties.text(), r.fifties.count(), "fifties"},
                       {r.hundreds.text(), r.hundreds.count(), "hundreds"}};
        for (const auto& mirror : mirrors)
            QVERIFY2(counterText(mirror.field) == static_cast<double>(mirror.counter),
                     qPrintable(about(QStringLiteral("%1: %2 against \"%3\"")
                                          .arg(QString::fromLatin1(mirror.name))
                                          .arg(mirror.counter)
                                          .arg(toQString(mirror.field)))));
        const QString caption = statistics->windowTitle();
        const bool levelSound = r.level >= 0 && r.level <= 4;
        QVERIFY2(
            levelSound && caption == expectedCaption(r.level),
            qPrintable(about(QStringLiteral("level %1 under \"%2\"").arg(r.level).arg(caption))));
        // Numbers, or empty where a new career leaves them so.
        for (int n = 2; n <= static_cast<int>(statistics_design::fieldBoxes.size()); ++n) {
            const std::string_view text = r.fieldText(n);
            const bool mayBeEmpty = n == 2 || n == 4 || n == 5 || n == 10;
            const bool sound = n == 3 || (mayBeEmpty && text.empty())
                || (n == 16 ? strictInt16(text).has_value() : strictReal(text).has_value());
            QVERIFY2(sound,
                     qPrintable(about(QStringLiteral("%1 \"%2\"")
                                          .arg(QLatin1String(fieldRole(n)), toQString(text)))));
        }
    }

    // An error box only where the answer to the file dialog called for one;
    // the program ended only by a way that ends it; a window still shown;
    // a save or load did what it said.
    void checkAfterAction(bool mayEnd, const std::optional<QString>& answered)
    {
        // What the event loop does between two actions of the player:
        // windows activated, closed screens deleted.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool asked = !f->dialogs.fileRequests.empty();
        QVERIFY2(f->dialogs.fileRequests.size() <= 1, qPrintable(about("two file dialogs")));
        const QString path = asked && answered ? *answered : QString();
        const bool unusable = !path.isEmpty()
            && (path == folderAsFile || path == inMissingFolder
                || (!f->dialogs.fileRequests.back().save && !QFile::exists(path)));

        bool refused = false;
        for (const ShownBox& box : f->dialogs.boxes) {
            ++boxTitles[box.title];
            QVERIFY2(!box.prompt.isEmpty() && !box.title.isEmpty(),
                     qPrintable(about("a box without words")));
            if (box.title == QStringLiteral("Error")) {
                QVERIFY2(unusable,
                         qPrintable(about(QStringLiteral("error \"%1\"").arg(box.prompt))));
                refused = true;
            }
        }
        QVERIFY2(refused == unusable,
                 qPrintable(about(path + QStringLiteral(" taken without a word"))));

        if (f->programEnds > 0) {
            QVERIFY2(mayEnd, qPrintable(about("the program ended")));
            QVERIFY2(shownScreens().isEmpty(), qPrintable(about("windows left after the end")));
            ++programEnds;
            startProgram();
            return;
        }
        QVERIFY2(!shownScreens().isEmpty(), qPrintable(about("no window shown")));
        checkStatistics();

        for (const ShownBox& box : f->dialogs.boxes) {
            if (box.prompt == QStringLiteral("Game saved")) {
                ++saves;
                const std::string expected = writeSavedGame(
                    {f->game.career()->record(), f->game.screen<DetailsScreen>().details()});
                QVERIFY2(fileBytes(path) == bytesOf(expected),
                         qPrintable(about("the saved file differs")));
                // The careers far ahead stay there for the next load.
                for (const auto& [ahead, bytes] : careersAhead)
                    if (path == ahead)
                        writeBytes(ahead, bytes);
            } else if (box.prompt == QStringLiteral("Game Loaded")) {
                ++loads;
                const auto read = readSavedGame(fileBytes(path).toStdString());
                QVERIFY2(std::holds_alternative<SavedGame>(read),
                         qPrintable(about("loaded a bad file")));
                const SavedGame& saved = std::get<SavedGame>(read);
                const StatisticsScreen& statistics = *f->game.find<StatisticsScreen>();
                QVERIFY2(statistics.isVisible(), qPrintable(about("loaded career not shown")));
                for (int n = 1; n <= static_cast<int>(statistics_design::fieldBoxes.size()); ++n)
                    QVERIFY2(
                        f->game.career()->record().fieldText(n) == saved.record.fieldText(n),
                        qPrintable(about(
                            QStringLiteral("loaded %1 differs").arg(QLatin1String(fieldRole(n))))));
                QVERIFY2(f->game.find<DetailsScreen>()->details() == saved.home,
                         qPrintable(about("loaded details differ")));
            }
        }
    }

private slots:
    void initTestCase()
    {
        prepareScreenTests();
        QVERIFY(folder.isValid());
        savedGames = {folder.filePath(QStringLiteral("one.gam")),
                      folder.filePath(QStringLiteral("two.gam"))};
        folderAsFile = folder.filePath(QStringLiteral("folder.gam"));
        QVERIFY(QDir().mkpath(folderAsFile));
        inMissingFolder = folder.filePath(QStringLiteral("missing/career.gam"));

        // Careers that random play rarely reaches: one due for promotion,
        // one due to retire, one with a worn bat about to be fired; the
        // player's details awkward to name teams by.
        const std::array<QString, 4>& details = hostileDetails()[2].texts;
        const HomeDetails home{details[0].toStdString(), details[1].toStdString(),
                               details[2].toStdString(), details[3].toStdString()};
        const CareerRecord rising = RecordBuilder()
                                        .playerName(home.name)
                                        .teamName("SPC Club")
                                        .average("31.5")
                                        .matches(20)
                                        .totalRuns(630)
                                        .skill("90")
                                        .balance("150000")
                                        .rating("60");
        const CareerRecord captain =
            RecordBuilder(rising).matches(200).totalRuns(6300).level(4).caption("Level : Country");
        const CareerRecord failing = RecordBuilder(rising)
                                         .average("10")
                                         .matches(30)
                                         .totalRuns(300)
                                         .skill("6")
                                         .balance("4500")
                                         .bat("5");
        for (const auto& [name, record] : {std::pair{"rising.gam", rising},
                                           {"captain.gam", captain},
                                           {"failing.gam", failing}}) {
            careersAhead.emplace_back(folder.filePath(QString::fromLatin1(name)),
                                      bytesOf(writeSavedGame({record, home})));
            writeBytes(careersAhead.back().first, careersAhead.back().second);
        }
    }

    void randomActionsKeepTheGameWhole()
    {
        seed = environmentNumber("BATTENLEY_SOAK_SEED", 20261214u);
        const auto actions =
            static_cast<int>(environmentNumber("BATTENLEY_SOAK_ACTIONS", kDefaultActions));
        draws.seed(seed);
        startProgram();
        for (action = 0; action < actions; ++action) {
            f->clock.seconds = std::fmod(f->clock.seconds + below(600) + 0.25, 86400.0);
            f->systemInformationStarts = chance(50);
            f->dialogs.boxes.clear();
            f->dialogs.fileRequests.clear();
            const std::optional<QString> answer = fileAnswer();
            f->dialogs.files = {answer};
            const bool mayEnd = act();
            if (QTest::currentTestFailed())
                return;
            checkAfterAction(mayEnd, answer);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("seed %u: %d actions, %d program ends, %d matches, %d saves, %d loads, %d keys, "
              "%d access keys",
              seed, actions, programEnds, matches, saves, loads, keysPressed, accessPresses);
        QStringList titles;
        for (const auto& [title, count] : boxTitles)
            titles << QStringLiteral("%1 \"%2\"").arg(count).arg(title);
        qInfo("boxes: %s", qPrintable(titles.join(QStringLiteral(", "))));
    }

    void cleanupTestCase() { f.reset(); }
};

QTEST_MAIN(ScreenSoakTest)
#include "screen_soak_test.moc"
