// SPDX-License-Identifier: GPL-3.0-or-later
// The real boxes and file dialogs, answered by a timer while they are up.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "support/screen_test.h"
#include "ui/career_book/career_book_window.h"
#include "ui/shared/qt_dialogs.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

// Acts on the modal dialog of type D as soon as it is up and ready.
template <class D>
void whenUp(
    std::function<void(D&)> act, std::function<bool(D&)> ready = [](D&) { return true; })
{
    // The timer has no parent and deletes itself once it has acted. It polls every 10 ms because
    // the dialog's exec() blocks the caller, so only the event loop that the modal dialog runs can
    // fire it.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ready] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        // The ready check lets a caller wait past the moment the dialog first appears, for example
        // until a file dialog has read its folder and filled in the proposed name. Until both the
        // cast and ready succeed, the timer keeps ticking.
        if (dialog && ready(*dialog)) {
            // The timer is stopped before act runs, so an act that spins the event loop (as
            // QTRY_VERIFY does) cannot see the timer fire again and act twice on the same dialog.
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

// In order: title, proposed file name, default suffix, filters separated by ";;", and the starting
// folder. The open and save tests check each of these against the dialog that appears.
FileDialogSpec savedGames(const QString& folder)
{
    return {QStringLiteral("Load Saved Game"), QStringLiteral("savegame.gam"),
            QStringLiteral("gam"), QStringLiteral("Saved Games (*.gam);;All Files (*.*)"), folder};
}

}  // namespace

class QtDialogsTest : public ScreenTest {
    Q_OBJECT

private slots:
    // Four rows: OK alone with and without the information icon, and OK with Cancel, answered each
    // way.
    void boxShowsItsPromptTitleButtonsAndIcon_data()
    {
        QTest::addColumn<bool>("okCancel");
        QTest::addColumn<bool>("information");
        QTest::addColumn<bool>("pressCancel");
        QTest::newRow("OK, no icon") << false << false << false;
        QTest::newRow("OK, information") << false << true << false;
        QTest::newRow("OK and Cancel, answered Cancel") << true << false << true;
        QTest::newRow("OK and Cancel, answered OK") << true << false << false;
    }

    void boxShowsItsPromptTitleButtonsAndIcon()
    {
        QFETCH(bool, okCancel);
        QFETCH(bool, information);
        QFETCH(bool, pressCancel);
        QString text, title;
        QMessageBox::StandardButtons buttons;
        // These starting values differ from every expected outcome, so a box that never appeared
        // fails the comparisons instead of passing on defaults.
        QMessageBox::Icon icon = QMessageBox::Warning;
        bool modal = false;
        // Capturing locals by reference holds because message() returns only after the box has
        // been answered and the act has run.
        whenUp<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            title = box.windowTitle();
            buttons = box.standardButtons();
            icon = box.icon();
            modal = box.isModal();
            box.button(pressCancel ? QMessageBox::Cancel : QMessageBox::Ok)->click();
        });
        QtDialogs dialogs;
        // The prompt's leading blank is checked below to reach the box unchanged.
        const Answer answer =
            dialogs.message({.prompt = " Leading blank kept",
                             .title = "A Bookie Seeks You...",
                             .buttons = okCancel ? Buttons::OkCancel : Buttons::Ok,
                             .icon = information ? Icon::Information : Icon::None});
        QCOMPARE(text, QStringLiteral(" Leading blank kept"));
        QCOMPARE(title, QStringLiteral("A Bookie Seeks You..."));
        // Wrapping Ok in StandardButtons gives both branches of the conditional the same type.
        QCOMPARE(buttons,
                 okCancel ? QMessageBox::Ok | QMessageBox::Cancel
                          : QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(icon, information ? QMessageBox::Information : QMessageBox::NoIcon);
        QVERIFY(modal);
        QCOMPARE(answer, pressCancel ? Answer::Cancel : Answer::Ok);
    }

    // The player clicks the Career Book while a box is up: once the box is
    // answered, the game's window it came over is active again, and in front.
    void answeredBoxGivesActivationBackToItsWindow_data()
    {
        QTest::addColumn<bool>("fileDialog");
        QTest::newRow("message box") << false;
        QTest::newRow("file dialog") << true;
    }

    void answeredBoxGivesActivationBackToItsWindow()
    {
        QFETCH(bool, fileDialog);
        StatisticsScreen& statistics = f->newCareer();
        press(statistics_design::openCareerBook.in(statistics));
        CareerBookWindow& book = *f->game.careerBook();
        QVERIFY(QTest::qWaitForWindowExposed(&book));
        // The statistics window is made active first, so the end of the test shows activation
        // returning to it and not to whichever window was last active.
        statistics.activateWindow();
        QTRY_VERIFY(statistics.isActiveWindow());

        bool bookWasActive = false;
        // This runs inside the dialog's event loop. It raises and activates the book as a player's
        // click would, records that the book took activation, then rejects the dialog.
        const auto clickBookThenAnswer = [&](QDialog& dialog) {
            book.raise();
            book.activateWindow();
            QTRY_VERIFY(book.isActiveWindow());
            bookWasActive = book.isActiveWindow();
            dialog.reject();
        };
        QtDialogs dialogs;
        if (fileDialog) {
            whenUp<QFileDialog>(clickBookThenAnswer);
            QCOMPARE(dialogs.saveFileName(savedGames(f->folder.path())), std::nullopt);
        } else {
            whenUp<QMessageBox>(clickBookThenAnswer);
            QCOMPARE(dialogs.message({.prompt = {"Game saved"}}), Answer::Ok);
        }
        QVERIFY(bookWasActive);
        // QTRY is needed because activation reaches the window system asynchronously.
        QTRY_VERIFY(statistics.isActiveWindow());
        QVERIFY(!book.isActiveWindow());
    }

    void openDialogIsSetUpAndCancelIsNoFile()
    {
        QTemporaryDir folder;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
        QString title, suffix, directory;
        QStringList filters;
        whenUp<QFileDialog>([&](QFileDialog& dialog) {
            mode = dialog.acceptMode();
            fileMode = dialog.fileMode();
            title = dialog.windowTitle();
            suffix = dialog.defaultSuffix();
            filters = dialog.nameFilters();
            directory = dialog.directory().absolutePath();
            dialog.reject();
        });
        QtDialogs dialogs;
        // Rejecting the dialog gives std::nullopt, meaning no file.
        QCOMPARE(dialogs.openFileName(savedGames(folder.path())), std::nullopt);
        QCOMPARE(mode, QFileDialog::AcceptOpen);
        QCOMPARE(fileMode, QFileDialog::ExistingFile);
        QCOMPARE(title, QStringLiteral("Load Saved Game"));
        QCOMPARE(suffix, QStringLiteral("gam"));
        // The single filter string arrives split on ";;" into two name filters.
        QCOMPARE(filters, (QStringList{"Saved Games (*.gam)", "All Files (*.*)"}));
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
    }

    void saveDialogGivesTheChosenPath()
    {
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("career.gam"));
        QString proposed;
        bool asksBeforeReplacing = true;
        // The proposed name comes in once the folder has been read.
        whenUp<QFileDialog>(
            [&](QFileDialog& dialog) {
                // value(0) gives an empty string when nothing is selected, so no index check is
                // needed.
                proposed = dialog.selectedFiles().value(0);
                asksBeforeReplacing = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
                // The player types a name over the proposal.
                auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                // The typed name has no suffix. The expected result, career.gam, shows that the
                // default suffix "gam" is appended.
                name->setText(QStringLiteral("career"));
                // Calls the dialog's accept slot through the meta-object, so QFileDialog's own
                // accept handling runs, as if the player had pressed the button.
                QMetaObject::invokeMethod(&dialog, "accept");
            },
            [](QFileDialog& dialog) {
                // The dialog counts as ready only once the proposed name shows as the selected
                // file.
                return dialog.selectedFiles().value(0).endsWith(QStringLiteral("/savegame.gam"));
            });
        QtDialogs dialogs;
        FileDialogSpec spec = savedGames(folder.path());
        spec.title = QStringLiteral("Save Game As");
        const std::optional<QString> got = dialogs.saveFileName(spec);
        QCOMPARE(got.value_or(QStringLiteral("<none>")), chosen);
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("savegame.gam"));
        // The dialog is set up with DontConfirmOverwrite, so choosing an existing file asks
        // nothing.
        QVERIFY(!asksBeforeReplacing);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, feeding each test the
// rows from its _data slot.
QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
