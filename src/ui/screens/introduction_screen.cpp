#include "ui/screens/introduction_screen.h"

#include "ui/designs/introduction_design.h"
#include "ui/screens/menu_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

IntroductionScreen::IntroductionScreen(Game& game) : Screen(game, introduction_design::window)
{
    bind(Command1, "Command1");
    bind(Text1, "Text1");
    // The box keeps its lines apart with line feeds alone.
    Text1->setPlainText(toQString(introduction_design::kIntroduction)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Text1->setTabStopDistance(8 * Text1->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    Text1->setAccessibleName(windowTitle());
    connect(Command1, &QPushButton::clicked, this, &IntroductionScreen::Command1_Click);
}

void IntroductionScreen::Command1_Click()
{
    game().close<IntroductionScreen>();
    game().show<MenuScreen>();
}

void IntroductionScreen::closeBoxPressed()
{
    game().exitGame();
}

}  // namespace battenley::ui
