// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the game's start-up: the least a Qt Widgets program does to
// put a 457 x 333 picture on screen in a borderless window. It ends as soon
// as the window has been drawn; with BATTENLEY_STARTUP_PROBE=1 it first
// prints the monotonic time (ns) of that moment, as the game's probe does.
// bench/startup.sh runs the two side by side.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Ends the program once the window's first exposure has been handled (drawn).
class ExposeProbe : public QObject {
public:
    explicit ExposeProbe(bool print) : print_(print) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [print = print_] {
                if (print) {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("%lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                }
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool print_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QPixmap picture(457, 333);
    picture.fill(QColor(0, 64, 0));
    QLabel splash;
    splash.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.setPixmap(picture);
    splash.setFixedSize(picture.size());
    ExposeProbe probe(qEnvironmentVariableIsSet("BATTENLEY_STARTUP_PROBE"));
    splash.winId();  // the window handle exists from here on
    splash.windowHandle()->installEventFilter(&probe);
    splash.show();
    return QApplication::exec();
}
