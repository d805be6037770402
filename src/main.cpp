// SPDX-License-Identifier: GPL-3.0-or-later
// Battenley: a cricket career game.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/random.h"
#include "platform/system_information.h"
#include "ui/shared/qt_dialogs.h"
#include "ui/shell/game.h"
#include "ui/shell/running_copy.h"

int main(int argc, char* argv[])
{
    // The game reads no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Battenley"));
    // Lets Wayland match the window to the installed desktop entry's icon.
    QApplication::setDesktopFileName(QStringLiteral("battenley"));
    // Screens are hidden and shown as the game moves on; the game itself
    // says when it ends.
    QApplication::setQuitOnLastWindowClosed(false);

    battenley::SystemClock clock;
    battenley::Random random(clock);
    battenley::ui::QtDialogs dialogs;
    // Held until the program ends: a copy started meanwhile is the next.
    const battenley::ui::RunningCopy copy;
    battenley::ui::Game game(
        {.dialogs = dialogs,
         .random = random,
         .endProgram = [] { QCoreApplication::exit(0); },
         .startSystemInformation = battenley::platform::startSystemInformationTool,
         .copy = copy.number()});
    // bench/startup.sh times the start-up: with BATTENLEY_STARTUP_PROBE set the
    // game prints the monotonic time (ns) at which the splash was first drawn
    // and ends there.
    if (qEnvironmentVariableIsSet("BATTENLEY_STARTUP_PROBE"))
        QObject::connect(&game, &battenley::ui::Game::splashOnScreen, [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        });
    game.start();
    return QApplication::exec();
}
