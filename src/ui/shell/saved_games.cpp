// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/saved_games.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <variant>

#include "save/saved_game.h"
#include "ui/screens/bat_store_screen.h"
#include "ui/screens/details_screen.h"
#include "ui/screens/match_report_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/practice_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shared/text.h"
#include "ui/shell/game.h"

namespace battenley::ui {
namespace {

FileDialogSpec savedGameDialog(const char* title)
{
    return {.title = QString::fromUtf8(title),
            .proposedName = QStringLiteral("savegame.gam"),
            .defaultSuffix = QStringLiteral("gam"),
            .filters = QStringLiteral("Saved Games (*.gam);;All Files (*.*)"),
            .folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

void refuse(Game& game, const QString& why) { tell(game.dialogs(), toStdString(why), kErrorTitle); }

// The whole file, or the reason it cannot be had.
std::variant<QByteArray, QString> readWhole(const QString& path)
{
    const QFileInfo info(path);
    // Only a plain file can hold a saved game: opening a named pipe waits
    // for a writer that never comes, and a device may never end.
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 is not a saved game file.").arg(path);
    if (info.size() > kLargestSavedGame)
        return QStringLiteral("%1 is too large to be a saved game.").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The saved game %1 could not be read: %2")
            .arg(path, file.errorString());
    // Read one byte past the limit, in case the file grew since it was measured.
    QByteArray bytes = file.read(kLargestSavedGame + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("The saved game %1 could not be read: %2")
            .arg(path, file.errorString());
    if (bytes.size() > kLargestSavedGame)
        return QStringLiteral("%1 is too large to be a saved game.").arg(path);
    return bytes;
}

}  // namespace

void saveGame(Game& game)
{
    game.careerOrNew();
    const std::optional<QString> path =
        game.dialogs().saveFileName(savedGameDialog("Save Game As"));
    if (!path)
        return;
    const std::optional<QString> failure = game.session().save([&](const QByteArray& bytes) {
        QSaveFile file(*path);
        return writeWhole(file, bytes);
    });
    if (failure) {
        refuse(game, QStringLiteral("The game could not be saved to %1: %2").arg(*path, *failure));
        return;
    }
    tell(game.dialogs(), "Game saved");
}

std::optional<QString> writeWhole(QSaveFile& file, const QByteArray& bytes)
{
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const auto fail = [&file](const QString& otherwise) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : otherwise;
        file.cancelWriting();
        file.commit();  // discards the unfinished file
        return why;
    };
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return fail(
                QStringLiteral("The file took only %1 of %2 bytes").arg(done).arg(bytes.size()));
        done += written;
    }
    // commit() does not notice a failure to empty the write buffer (a full
    // disk shows only then) and would put the cut-short file in place.
    if (!file.flush())
        return fail(QStringLiteral("The file could not be written to the disk"));
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void loadGame(Game& game)
{
    const std::optional<QString> path =
        game.dialogs().openFileName(savedGameDialog("Load Saved Game"));
    if (!path)
        return;

    const auto read = readWhole(*path);
    if (const QString* why = std::get_if<QString>(&read)) {
        refuse(game, *why);
        return;
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    auto loaded =
        readSavedGame(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const LoadRefusal* refusal = std::get_if<LoadRefusal>(&loaded)) {
        tell(game.dialogs(), refusal->message, refusal->title);
        return;
    }

    const SavedGame& saved = std::get<SavedGame>(loaded);
    // The loaded details replace what was typed, on the details screen too.
    game.screen<DetailsScreen>().setDetails(saved.home);
    game.careerOrNew();
    game.session().load(saved,
                        history::HistoryStore::digestOf(std::string_view(
                            bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    game.hide<MenuScreen>();
    game.show<StatisticsScreen>();
    tell(game.dialogs(), "Game Loaded");
}

void resumeCareer(Game& game, history::CareerId id)
{
    history::HistoryStore& store = game.history().store();
    const history::ResumeCheck check = store.checkResume(id);
    if (!check.resumable()) {
        refuse(game, check.why);
        return;
    }
    const CareerInPlay* playing = game.career();
    if (playing) {
        // Both careers named: two rows can look alike.
        const std::optional<history::CareerSummary> chosen = store.career(id);
        const std::string question = toStdString(
            QStringLiteral("%1's career (%2) is in play. Leave it and resume %3? The "
                           "career you leave can be resumed later from the Career "
                           "Book, or with Continue on the menu.")
                .arg(toQString(playing->home().name), toQString(playing->record().teamName),
                     chosen ? QStringLiteral("%1's career (%2, %3 matches)")
                                  .arg(toQString(chosen->home.name), toQString(chosen->team))
                                  .arg(chosen->matches)
                            : QStringLiteral("the chosen career")));
        const Message leave{.prompt = std::string_view(question), .buttons = Buttons::YesNo};
        if (game.dialogs().message(leave) != Answer::Yes)
            return;
    }
    const bool leaving = playing != nullptr;
    const auto resumed = game.session().resume(id, [&game, leaving](const SavedGame& saved) {
        // The screens of the career left go; the statistics come for the
        // one resumed.
        if (leaving) {
            game.close<MatchReportScreen>();
            game.close<PracticeScreen>();
            game.close<BatStoreScreen>();
            game.close<StatisticsScreen>();
        }
        game.screen<DetailsScreen>().setDetails(saved.home);
        game.careerOrNew();
    });
    if (const LoadRefusal* refusal = std::get_if<LoadRefusal>(&resumed)) {
        tell(game.dialogs(), refusal->message, refusal->title);
        return;
    }
    game.hide<MenuScreen>();
    game.show<StatisticsScreen>();
    // The one thing a career can be resumed short of: the answer to a
    // bookie's call in its last match, put again now.
    if (std::get<CareerSession::Resumed>(resumed).bookieWaiting)
        game.answerBookieOffer();
}

}  // namespace battenley::ui
