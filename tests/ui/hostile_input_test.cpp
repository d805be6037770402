// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input through the real screens: details that are empty, huge, or
// full of separators, quotes, line ends and characters outside Latin-1 come
// back from a saved game exactly as they were typed; files that are no
// saved game are refused with a box, and nothing on screen changes.
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <random>
#include <thread>

#include "save/saved_game.h"
#include "support/file_bytes.h"
#include "support/hostile_texts.h"
#include "support/screen_test.h"
#include "ui/shell/saved_games.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

// Printable ASCII is typed key by key; anything else arrives as a paste would.
void enterText(QLineEdit* box, const QString& text)
{
    box->clear();
    const bool typable = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f;
    });
    if (typable)
        QTest::keyClicks(box, text);
    else
        box->setText(text);
}

// The details screen's four boxes, in the order name, city, state, country.
std::array<QLineEdit*, 4> detailBoxes(const DetailsScreen& start)
{
    return {details_design::nameBox.in(start), details_design::cityBox.in(start),
            details_design::stateBox.in(start), details_design::countryBox.in(start)};
}

QStringList boxTexts(const DetailsScreen& start)
{
    QStringList out;
    for (const QLineEdit* box : detailBoxes(start))
        out << box->text();
    return out;
}

QByteArray randomBytes(unsigned seed, qsizetype size)
{
    std::mt19937 bytes(seed);
    QByteArray out(size, '\0');
    for (char& byte : out)
        byte = static_cast<char>(bytes() & 0xff);
    return out;
}

const QByteArray kHeader = "\"Battenley Save Game\"\r\n";

// A whole saved game in which every field is the text given.
QByteArray fileWithDetails(const QByteArray& detail)
{
    QByteArray record = "\"Bo\",\"\",\"SPC Club\",\"\",\"\",\"0\",\"30\",\"1500\",\"0\",\"\",\"0\","
                        "\"0\",\"0\",\"0\",\"0\",\"100\",0";
    for (int n = 0; n < 4; ++n)
        record += ",\"" + detail + "\"";
    return kHeader + record + ",\"Level : Club\"\r\n";
}

// What a saved game keeps of a career: the sixteen fields, the level and
// its caption, and the counters set from them.
void expectSameCareer(const CareerRecord& actual, const CareerRecord& expected)
{
    for (int n = 1; n <= static_cast<int>(statistics_design::fieldBoxes.size()); ++n)
        QVERIFY2(actual.fieldText(n) == expected.fieldText(n),
                 statistics_design::fieldBoxes[static_cast<std::size_t>(n - 1)].role);
    QCOMPARE(actual.caption, expected.caption);
    QCOMPARE(actual.level, expected.level);
    QCOMPARE(actual.matches.count(), expected.matches.count());
    QCOMPARE(actual.totalRuns.count(), expected.totalRuns.count());
    QCOMPARE(actual.totalCatches.count(), expected.totalCatches.count());
    QCOMPARE(actual.fifties.count(), expected.fifties.count());
    QCOMPARE(actual.hundreds.count(), expected.hundreds.count());
}

// Opens the write end of a named pipe whenever someone is reading it, so a
// reader that blocks on it is let go (with nothing read) and is seen.
class PipeWatch {
public:
    explicit PipeWatch(QByteArray path)
        : path_(std::move(path)), thread_([this] {
              while (!stop_) {
                  const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      readerSeen_ = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~PipeWatch()
    {
        stop_ = true;
        thread_.join();
    }
    bool readerSeen() const { return readerSeen_; }

private:
    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerSeen_{false};
    std::thread thread_;
};

}  // namespace

class HostileInputTest : public ScreenTest {
    Q_OBJECT

    // Menu, "New Game", the details typed, "&O K", "A&ccept".
    StatisticsScreen& newCareerWith(const std::array<QString, 4>& details)
    {
        press(menu_design::newGame.in(f->game.show<MenuScreen>()));
        DetailsScreen& start = *f->game.find<DetailsScreen>();
        const auto boxes = detailBoxes(start);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            enterText(boxes[i], details[i]);
        press(details_design::confirmDetails.in(start));
        press(club_offer_design::acceptClub.in(*f->game.find<ClubOfferScreen>()));
        return *f->game.find<StatisticsScreen>();
    }

    void loadFromMenu(const QString& path)
    {
        f->dialogs.boxes.clear();
        f->dialogs.files = {path};
        press(menu_design::loadGame.in(*f->game.find<MenuScreen>()));
    }

private slots:
    void detailsComeBackExactly_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < hostileDetails().size(); ++row)
            QTest::newRow(hostileDetails()[row].what) << static_cast<int>(row);
    }

    // Typed, saved, replaced by other details, loaded: every box of the
    // statistics and details screens shows again what it showed.
    void detailsComeBackExactly()
    {
        QFETCH(int, row);
        const std::array<QString, 4>& typed = hostileDetails()[static_cast<std::size_t>(row)].texts;
        StatisticsScreen& statistics = newCareerWith(typed);
        f->draws.script = {drawForScore(21, 30, 95), kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(statistics));
        press(match_report_design::backToStatistics.in(*f->game.find<MatchReportScreen>()));
        const DetailsScreen& start = *f->game.find<DetailsScreen>();
        const QStringList details = boxTexts(start);
        // A box keeps all that was typed or pasted, however long.
        for (std::size_t i = 0; i < typed.size(); ++i)
            QCOMPARE(details[static_cast<qsizetype>(i)], typed[i]);
        QCOMPARE(statistics_design::nameBox.in(statistics)->text(), details[0]);
        const QStringList shown = shownFields(statistics);
        const CareerRecord record = f->game.career()->record();

        const QString path = f->inFolder(QStringLiteral("career.gam"));
        f->dialogs.boxes.clear();
        f->dialogs.files = {path};
        press(statistics_design::saveGame.in(statistics));
        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});
        QCOMPARE(f->dialogs.boxes[0].prompt, QStringLiteral("Game saved"));

        press(statistics_design::exitToMenu.in(statistics));
        newCareerWith({QStringLiteral("Other"), QStringLiteral("Pune"), QStringLiteral("MH"),
                       QStringLiteral("India")});
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));
        loadFromMenu(path);

        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});
        QCOMPARE(f->dialogs.boxes[0].prompt, QStringLiteral("Game Loaded"));
        const StatisticsScreen& loaded = *f->game.find<StatisticsScreen>();
        QVERIFY(loaded.isVisible());
        QCOMPARE(shownFields(loaded), shown);
        QCOMPARE(loaded.windowTitle(), QStringLiteral("Level : Club"));
        expectSameCareer(f->game.career()->record(), record);
        QCOMPARE(boxTexts(start), details);
    }

    void longDetailsComeBackWhole_data()
    {
        QTest::addColumn<qsizetype>("length");
        QTest::newRow("32,767 characters") << qsizetype{32767};
        QTest::newRow("32,768 characters") << qsizetype{32768};
        QTest::newRow("1 MB") << qsizetype{1 << 20};
    }

    // Details written by hand into a file come back whole, however long:
    // the boxes have no length limit, so nothing is cut short (and the next
    // save cannot make a cut permanent).
    void longDetailsComeBackWhole()
    {
        QFETCH(qsizetype, length);
        const QString path = f->inFolder(QStringLiteral("long.gam"));
        const QString detail = longText(length);
        writeBytes(path, "\xEF\xBB\xBF" + fileWithDetails(detail.toUtf8().replace("\"", "\"\"")));
        f->game.show<MenuScreen>();
        loadFromMenu(path);
        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});
        QCOMPARE(f->dialogs.boxes[0].prompt, QStringLiteral("Game Loaded"));
        QCOMPARE(boxTexts(*f->game.find<DetailsScreen>()), QStringList(4, detail));
    }

    void filesThatAreNoSavedGameAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("prompt");  // how the box's text begins
        const QString damaged = QString::fromUtf8(kDamagedSavedGame);
        const QString notValid = QString::fromUtf8(kNotValidSavedGame);
        QTest::newRow("zero bytes") << QByteArray("") << notValid;
        for (unsigned seed : {1u, 2u, 3u})
            QTest::addRow("random bytes, seed %u", seed) << randomBytes(seed, 65536) << notValid;
        QTest::newRow("header, then random bytes") << kHeader + randomBytes(4, 65536) << damaged;
        QTest::newRow("header only") << kHeader << damaged;
        QTest::newRow("header without its line end") << kHeader.left(21) << damaged;
        QTest::newRow("Unicode mark and header only") << "\xEF\xBB\xBF" + kHeader << damaged;
        QTest::newRow("Unicode mark, then bytes that are not")
            << "\xEF\xBB\xBF" + fileWithDetails("\xff\xfe") << damaged;
        QTest::newRow("header in a NUL")
            << QByteArray("\"Battenley\0Save Game\"\r\n", 23) << notValid;
    }

    // Each is refused with a box; the menu stays, the hidden career and the
    // typed details stay as they were.
    void filesThatAreNoSavedGameAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, prompt);
        const QString path = f->inFolder(QStringLiteral("hostile.gam"));
        writeBytes(path, bytes);
        expectRefused(path, prompt);
    }

    // Files the game must not try to read whole: one far larger than any
    // saved game (sparse, so it costs no disk), a device that never ends,
    // a named pipe that would wait for a writer forever, a folder.
    void filesThatCannotBeReadWholeAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("prompt");  // %1 is the path
        QTest::newRow("100 MB") << "large"
                                << "%1 is too large to be a saved game.";
        QTest::newRow("link to an endless device") << "device"
                                                   << "%1 is not a saved game file.";
        QTest::newRow("named pipe") << "pipe"
                                    << "%1 is not a saved game file.";
        QTest::newRow("folder") << "folder"
                                << "%1 is not a saved game file.";
    }

    void filesThatCannotBeReadWholeAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, prompt);
        const QString path = f->inFolder(QStringLiteral("hostile.gam"));
        if (kind == "large") {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QCOMPARE(huge.write(kHeader), kHeader.size());
            QVERIFY(huge.resize(100 * 1024 * 1024));
        } else if (kind == "device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QDir(f->folder.path()).mkdir(QStringLiteral("hostile.gam")));
        }
        std::optional<PipeWatch> watch;
        if (kind == "pipe")
            watch.emplace(QFile::encodeName(path));
        expectRefused(path, prompt.arg(path));
        QVERIFY2(!watch || !watch->readerSeen(), "the game waited for a writer on the pipe");
    }

private:
    // A career left hidden behind the menu (the club offer closed), typed
    // details; then the load of `path`.
    void expectRefused(const QString& path, const QString& prompt)
    {
        newCareerWith({QStringLiteral("Ann"), QStringLiteral("Leeds"), QStringLiteral("Yorkshire"),
                       QStringLiteral("England")});
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));
        press(menu_design::newGame.in(*f->game.find<MenuScreen>()));
        DetailsScreen& start = *f->game.find<DetailsScreen>();
        enterText(details_design::nameBox.in(start), QStringLiteral("Bo"));
        press(details_design::confirmDetails.in(start));
        f->game.find<ClubOfferScreen>()->close();
        QVERIFY(f->shown<MenuScreen>());
        const StatisticsScreen& hidden = *f->game.find<StatisticsScreen>();
        const CareerRecord career = f->game.career()->record();
        const QStringList shown = shownFields(hidden);
        const QStringList details = boxTexts(start);

        loadFromMenu(path);
        QCOMPARE(f->dialogs.titles(), QStringList{"Error"});
        QVERIFY2(f->dialogs.boxes[0].prompt.startsWith(prompt),
                 qPrintable(f->dialogs.boxes[0].prompt));
        QVERIFY(f->shown<MenuScreen>());
        QCOMPARE(f->game.find<StatisticsScreen>(), &hidden);
        QVERIFY(!hidden.isVisible());
        QVERIFY(f->game.career()->record() == career);
        QCOMPARE(shownFields(hidden), shown);
        QCOMPARE(boxTexts(start), details);
        QVERIFY(!start.isVisible());
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
