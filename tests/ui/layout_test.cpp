// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen as designed: size, frame, icon, texts that fit, keyboard
// order, first focus, access keys and the names screen readers hear.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

#include <functional>
#include <map>
#include <type_traits>

#include "career/club.h"
#include "match/career_messages.h"
#include "support/screen_test.h"
#include "ui/designs/introduction_design.h"
#include "ui/layout/builder.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

// What the keyboard reaches on each screen, by its design: the controls
// that take the focus, in order, and the one focused first.
struct Keyboard {
    // Names of the controls that take the focus, in Tab order. everyScreen compares them with
    // keyboardOrder's result and with Qt's focus chain. The splash screen's list is empty.
    std::vector<ControlId> order;
    // The control that should hold the focus once the screen is shown. Null means no widget should
    // have it, and the check then expects an empty name.
    const ControlId* firstFocus;
};

// Keyed by the address of each WindowDesign, so everyScreen finds an entry through &c.design. A
// screen type with no entry here fails with "no keyboard order written".
const std::map<const WindowDesign*, Keyboard>& keyboards()
{
    // A function-local static, built once on the first call and shared by every data row after
    // that.
    static const std::map<const WindowDesign*, Keyboard> keyboards = {
        {&splash_design::window, {{}, nullptr}},
        {&title_design::window, {{title_design::proceed}, &title_design::proceed}},
        {&introduction_design::window,
         {{introduction_design::proceed, introduction_design::storyBox},
          &introduction_design::proceed}},
        {&menu_design::window,
         {{menu_design::newGame, menu_design::loadGame, menu_design::exitGame,
           menu_design::openCareerBook, menu_design::continueCareer},
          &menu_design::newGame}},
        {&details_design::window,
         {{details_design::nameBox, details_design::cityBox, details_design::stateBox,
           details_design::countryBox, details_design::confirmDetails},
          &details_design::nameBox}},
        {&club_offer_design::window,
         {{club_offer_design::acceptClub}, &club_offer_design::acceptClub}},
        {&statistics_design::window,
         {{statistics_design::playNextMatch,   statistics_design::openPractice,
           statistics_design::buyNewBat,       statistics_design::aboutTheGame,
           statistics_design::nameBox,         statistics_design::averageBox,
           statistics_design::teamBox,         statistics_design::matchesBox,
           statistics_design::totalScoreBox,   statistics_design::skillBox,
           statistics_design::salaryBox,       statistics_design::balanceBox,
           statistics_design::totalCatchesBox, statistics_design::ratingBox,
           statistics_design::highScoreBox,    statistics_design::fiftiesBox,
           statistics_design::hundredsBox,     statistics_design::batPercentageBox,
           statistics_design::saveGame,        statistics_design::exitToMenu,
           statistics_design::openCareerBook},
          &statistics_design::playNextMatch}},
        {&match_report_design::window,
         {{match_report_design::backToStatistics, match_report_design::scoreBox,
           match_report_design::catchesBox},
          &match_report_design::backToStatistics}},
        // A new career's balance of 0 leaves every practice option disabled.
        {&practice_design::window,
         {{practice_design::netsOption, practice_design::medicalOption,
           practice_design::exerciseOption, practice_design::takePractice,
           practice_design::exitPractice},
          &practice_design::takePractice}},
        {&bat_store_design::window,
         {{bat_store_design::exitStore, bat_store_design::buy}, &bat_store_design::exitStore}},
        {&about_design::window,
         {{about_design::closeAbout, about_design::systemInformation}, &about_design::closeAbout}},
    };
    return keyboards;
}

// Every screen of the game's list, with a way to show it.
struct ScreenCase {
    // The design that the screen type declares as S::kDesign. everyScreen checks that the shown
    // screen reports this same object by address.
    const WindowDesign& design;
    // Shows the screen through game.show<S>() and returns it, so the test can reach each type
    // without naming it.
    std::function<Screen&(Game&)> show;
};

// Built once by a lambda that is called immediately. Screens::forEach visits each screen type, so
// a screen added to the game's list gets a test row of its own and also needs a keyboards() entry.
const std::vector<ScreenCase>& screenCases()
{
    static const std::vector<ScreenCase> cases = [] {
        std::vector<ScreenCase> all;
        // The type_identity tag lets the generic lambda name S without constructing a screen.
        Screens::forEach([&]<class S>(std::type_identity<S>) {
            // The inner lambda captures nothing: S is fixed by the instantiation it was made in.
            all.push_back({S::kDesign, [](Game& game) -> Screen& { return game.show<S>(); }});
        });
        return all;
    }();
    return cases;
}

// Removes access-key markers but keeps literal ampersands, for measuring a button's drawn text.
QString withoutAccessKey(QString text)
{
    // "&&" is an escaped literal '&'. It is parked as \x01 so that removing the single markers
    // does not eat it. For example, "Save && &Exit" becomes "Save \x01 &Exit", then "Save \x01
    // Exit", and finally "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Where a label draws its text: trailing blanks draw nothing, and wrapped
// text takes the lines it needs.
QRect textRect(const QLabel& label)
{
    // Metrics come from the label's own font, so fonts set per label are measured as drawn.
    const QFontMetrics metrics(label.font());
    // Text is cut after its last non-blank character, and whitespace-only text measures as empty.
    // "Name:  " gives lastIndexOf 4 and left(5), which is "Name:".
    const QString visible = label.text().trimmed().isEmpty()
        ? QString()
        : label.text().left(label.text().lastIndexOf(QRegularExpression(QStringLiteral("\\S")))
                            + 1);
    const QRect room = label.contentsRect();
    // For wrapped text, a 10000 px height keeps the height from limiting the measurement. The
    // returned height is then what the wrapped lines need inside the label's width.
    if (label.wordWrap())
        return metrics.boundingRect(QRect(room.left(), room.top(), room.width(), 10000),
                                    Qt::TextWordWrap | label.alignment(), visible);
    // A single line starts at the top of the room, one font height tall.
    QRect drawn(0, room.top(), metrics.horizontalAdvance(visible), metrics.height());
    // Centred text is moved by half the spare width: 100 px of room and 60 px of text start 20 px
    // in. Any other alignment is measured from the left edge.
    if (label.alignment() & Qt::AlignHCenter)
        drawn.moveLeft(room.left() + (room.width() - drawn.width()) / 2);
    else
        drawn.moveLeft(room.left());
    return drawn;
}

// Builds the failure line from the object name, the text in quotes and the problem, which lets a
// failing row name the exact widget.
QString describe(const QWidget& control, const QString& text, const QString& problem)
{
    return QStringLiteral("%1 \"%2\" %3").arg(control.objectName(), text, problem);
}

// Texts that do not fit the rectangle they were given, or that the window
// cuts off.
QStringList overflowing(const QWidget& window)
{
    // Collects every problem rather than stopping at the first, so one failure message lists them
    // all.
    QStringList out;
    // findChildren searches the whole tree, so labels inside panels are checked too.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().trimmed().isEmpty())
            continue;
        const QRect drawn = textRect(*label);
        const QRect room = label->contentsRect();
        // Width is always checked. Height is checked here only for wrapped labels, because a
        // single line's vertical fit is tested through its ink below.
        if (drawn.width() > room.width() || (label->wordWrap() && drawn.height() > room.height()))
            out << describe(*label, label->text(),
                            QStringLiteral("needs %1x%2 px, has %3x%4")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(room.width())
                                .arg(room.height()));
        // One line is drawn from the top: its ink must end above the bottom.
        const QFontMetrics metrics(label->font());
        // The top plus the ascent is the baseline. The tight bounding rect's bottom is how far the
        // glyphs' ink reaches below it, which covers descenders.
        const int inkBottom =
            room.top() + metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom();
        if (!label->wordWrap() && inkBottom > room.bottom())
            out << describe(*label, label->text(),
                            QStringLiteral("is cut at the bottom (ink to %1 px, room to %2)")
                                .arg(inkBottom)
                                .arg(room.bottom()));
        // Mapped to window coordinates, so that a label overhanging its panel or the window edge
        // is caught.
        const QRect inWindow(label->mapTo(&window, drawn.topLeft()), drawn.size());
        if (!window.rect().contains(inWindow))
            out << describe(*label, label->text(), QStringLiteral("is cut by the window"));
        // Boxes, buttons and panels laid over a label must leave its text
        // readable.
        const QRect inParent(label->mapToParent(drawn.topLeft()), drawn.size());
        // Qt paints later siblings over earlier ones, so only the widgets after the label in its
        // parent's child list can cover it.
        const QObjectList& siblings = label->parentWidget()->children();
        // A sibling counts if it is shown and either takes the focus or fills its background. An
        // overlap of one pixel or less is tolerated.
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
            if (sibling && !sibling->isHidden()
                && (sibling->focusPolicy() != Qt::NoFocus || sibling->autoFillBackground())
                && sibling->geometry().intersected(inParent).width() > 1)
                out << describe(*label, label->text(),
                                QStringLiteral("runs under %1").arg(sibling->objectName()));
        }
    }
    // Buttons are measured on their text without access markers, plus the room their own
    // decoration takes.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString text = withoutAccessKey(button->text());
        int needed = QFontMetrics(button->font()).horizontalAdvance(text);
        // Radio buttons add the style's indicator width and label spacing. Other buttons add a
        // flat 6 px.
        if (qobject_cast<const QRadioButton*>(button))
            needed += button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                + button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        else
            needed += 6;  // the button's own frame
        if (needed > button->width())
            out << describe(*button, button->text(),
                            QStringLiteral("needs %1 px, has %2").arg(needed).arg(button->width()));
        // Compares the button's x, in its parent's coordinates, plus the needed width against the
        // window's width.
        if (button->x() + needed > window.width())
            out << describe(*button, button->text(), QStringLiteral("is cut by the window"));
    }
    return out;
}

}  // namespace

class LayoutTest : public ScreenTest {
    Q_OBJECT

private slots:
    // One row per screen case, named by its design's role. Only the index is passed, and
    // everyScreen uses it to look up the case.
    void everyScreen_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < screenCases().size(); ++i)
            QTest::newRow(screenCases()[i].design.role) << static_cast<int>(i);
    }

    void everyScreen()
    {
        // Each row shows its screen on the fixture's game, f->game.
        QFETCH(int, index);
        const ScreenCase& c = screenCases()[static_cast<std::size_t>(index)];
        const auto keyboard = keyboards().find(&c.design);
        QVERIFY2(keyboard != keyboards().end(),
                 qPrintable(QStringLiteral("no keyboard order written for %1")
                                .arg(QLatin1String(c.design.role))));
        Screen& screen = c.show(f->game);
        const WindowDesign& design = screen.design();

        QCOMPARE(&design, &c.design);
        // The screen's class must be the design's role inside the battenley::ui namespace.
        QCOMPARE(QString::fromLatin1(screen.metaObject()->className()),
                 QStringLiteral("battenley::ui::") + QLatin1String(design.role));
        QCOMPARE(screen.objectName(), QString::fromLatin1(c.design.name));
        // The window size must equal the design's width and height after conversion through
        // pixels().
        QCOMPARE(screen.size(), QSize(pixels(design.width), pixels(design.height)));
        QVERIFY(!screen.windowIcon().isNull());
        QCOMPARE(screen.palette().color(QPalette::Window), QColor::fromRgb(design.background));
        QVERIFY(screen.autoFillBackground());

        const Qt::WindowFlags flags = screen.windowFlags();
        // Each frame kind has its own rules: Fixed windows cannot resize and show only Close,
        // Resizable windows offer Minimize and Maximize, and Borderless windows are splash windows
        // with no frame.
        switch (design.frame) {
        case Frame::Fixed:
            QCOMPARE(screen.minimumSize(), screen.maximumSize());
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            break;
        case Frame::Resizable:
            QVERIFY(screen.minimumSize() != screen.maximumSize());
            QVERIFY(flags & Qt::WindowMinimizeButtonHint);
            QVERIFY(flags & Qt::WindowMaximizeButtonHint);
            break;
        case Frame::Borderless:
            QCOMPARE(screen.windowType(), Qt::SplashScreen);
            QVERIFY(flags & Qt::FramelessWindowHint);
            break;
        }

        // Centred on the free area of the display.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // A tolerance of 1 px allows for integer rounding of the two centres.
        QVERIFY(qAbs(screen.frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(screen.frameGeometry().center().y() - area.center().y()) <= 1);

        const QStringList overflow = overflowing(screen);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow.join(QStringLiteral("\n"))));

        // Compared by object name, so a missing, extra or reordered control shows up in the
        // QCOMPARE diff.
        QStringList order;
        for (const QWidget* widget : keyboardOrder(screen, design))
            order << widget->objectName();
        QStringList expectedOrder;
        for (const ControlId& control : keyboard->second.order)
            expectedOrder << QString::fromLatin1(control.name);
        QCOMPARE(order, expectedOrder);
        // Qt's own focus chain follows the same order.
        if (order.size() > 1) {
            // Walks Qt's focus chain from the first control, skipping widgets that take no focus
            // or are hidden. Each next stop must be the next name in the design's order.
            QWidget* at = screen.findChild<QWidget*>(order.first());
            for (const QString& next : order.mid(1)) {
                at = at->nextInFocusChain();
                while (at->focusPolicy() == Qt::NoFocus || at->isHidden())
                    at = at->nextInFocusChain();
                QCOMPARE(at->objectName(), next);
            }
        }
        // Both sides become an empty string when nothing is focused, as the splash screen expects.
        QCOMPARE(screen.focusWidget() ? screen.focusWidget()->objectName() : QString(),
                 keyboard->second.firstFocus
                     ? QString::fromLatin1(keyboard->second.firstFocus->name)
                     : QString());

        // Maps each access key to the first button that uses it. The regex takes the first '&'
        // followed by a character other than '&'.
        std::map<QChar, QString> keys;
        for (const QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
            const QString text = button->text();
            const int at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
            if (at < 0)
                continue;
            // Upper-cased, so "&s" and "&S" count as the same Alt key and clash.
            const QChar key = text.at(at + 1).toUpper();
            QVERIFY2(!keys.count(key),
                     qPrintable(QStringLiteral("%1 and %2 share Alt+%3")
                                    .arg(keys[key], button->objectName(), key)));
            keys[key] = button->objectName();
        }

        // The About screen's OK is the game's only default button.
        for (const QPushButton* button : screen.findChildren<QPushButton*>())
            QCOMPARE(button->isDefault(),
                     &design == &about_design::window
                         && button == about_design::closeAbout.in(screen));

        // Hidden boxes are skipped. Every visible box needs a name for screen readers.
        for (const QLineEdit* box : screen.findChildren<QLineEdit*>())
            if (!box->isHidden())
                QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
    }

    // Texts a screen is given while the game runs fit as well as the
    // designed ones.
    void changingTextsFit()
    {
        // Each club name is put in the offer label in turn and the whole window is rechecked, so
        // the longest name decides the fit.
        ClubOfferScreen& club = f->game.show<ClubOfferScreen>();
        for (std::string_view name : kClubs) {
            club_offer_design::clubLabel.in(club)->setText(toQString(name));
            const QStringList overflow = overflowing(club);
            QVERIFY2(overflow.isEmpty(), qPrintable(overflow.join(QStringLiteral("\n"))));
        }
        MatchReportScreen& report = f->game.show<MatchReportScreen>();
        // Each news line the match report can show is checked in the same way.
        for (std::string_view news : {kSkillRewardNews, kSkillLossNews, kThousandRunsNews}) {
            report.showMessageLine(news);
            const QStringList overflow = overflowing(report);
            QVERIFY2(overflow.isEmpty(), qPrintable(overflow.join(QStringLiteral("\n"))));
        }
    }

    void fieldLabelsNameTheirBoxes()
    {
        const StatisticsScreen& statistics = f->game.show<StatisticsScreen>();
        // The expected names match the labels' own texts, spacing and colons included.
        QCOMPARE(statistics_design::skillBox.in(statistics)->accessibleName(),
                 QStringLiteral("Skill : "));
        // The buddy link is what gives the label's access key its target box.
        QCOMPARE(statistics_design::skillLabel.in(statistics)->buddy(),
                 statistics_design::skillBox.in(statistics));
        QCOMPARE(statistics_design::batPercentageBox.in(statistics)->accessibleName(),
                 QStringLiteral("Bat Percentage: "));
        const DetailsScreen& start = f->game.show<DetailsScreen>();
        QCOMPARE(details_design::cityBox.in(start)->accessibleName(), QStringLiteral("City:"));
        QCOMPARE(details_design::stateBox.in(start)->accessibleName(), QStringLiteral("State :"));
        const MatchReportScreen& report = f->game.show<MatchReportScreen>();
        QCOMPARE(match_report_design::catchesBox.in(report)->accessibleName(),
                 QStringLiteral("Catches : "));
    }

    // Every line edit on the statistics screen is read-only, while the match report's score box
    // must stay editable.
    void statisticsFieldsAreReadOnlyAndTheMatchFieldsHidden()
    {
        const StatisticsScreen& statistics = f->game.show<StatisticsScreen>();
        for (const QLineEdit* box : statistics.findChildren<QLineEdit*>())
            QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        QVERIFY(statistics_design::matchScoreBox.in(statistics)->isHidden());
        QVERIFY(statistics_design::matchCatchesBox.in(statistics)->isHidden());
        QVERIFY(!match_report_design::scoreBox.in(f->game.show<MatchReportScreen>())->isReadOnly());
    }

    void introductionIsTheWholeStory()
    {
        // Length, start and end are checked on the raw text, which keeps its CRLF line ends.
        QCOMPARE(introduction_design::kIntroduction.size(), std::size_t{842});
        QVERIFY(introduction_design::kIntroduction.ends_with("remember, you can get caught.\r\n"));
        QVERIFY(
            introduction_design::kIntroduction.starts_with("\t       \t        Battenley 1.3\r\n"));

        const IntroductionScreen& info = f->game.show<IntroductionScreen>();
        QString shown = toQString(introduction_design::kIntroduction);
        // The text box gives back plain text with LF line ends, so the expected text is converted
        // before comparing.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(introduction_design::storyBox.in(info)->toPlainText(), shown);
        QVERIFY(introduction_design::storyBox.in(info)->isReadOnly());
        QCOMPARE(introduction_design::storyBox.in(info)->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
    }

    void aboutAnswersEnterAndEscape()
    {
        AboutScreen& about = f->game.show<AboutScreen>();
        QVERIFY(about_design::closeAbout.in(about)->isDefault());
        // Key events need the window to be active, otherwise Escape would not reach it.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // Escape closes the About screen through its dialog handling.
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!f->game.find<AboutScreen>());

        AboutScreen& again = f->game.show<AboutScreen>();
        about_design::systemInformation.in(again)->setFocus();
        // Return on the focused system-information button calls the fixture's counter once, and
        // the screen stays open.
        QTest::keyClick(about_design::systemInformation.in(again), Qt::Key_Return);
        QCOMPARE(f->systemInformationCalls, 1);
        QVERIFY(f->game.find<AboutScreen>());
        about_design::closeAbout.in(again)->setFocus();
        // Return on OK closes the screen.
        QTest::keyClick(about_design::closeAbout.in(again), Qt::Key_Return);
        QVERIFY(!f->game.find<AboutScreen>());
    }
};

// QTEST_MAIN creates a full widget application, which these screens need; the killed-process tests
// use the GUI-less main.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
