/*
 * Shows the introduction text and leads on to the main menu; its close box ends the game.
 */
#include "ui/screens/frminfo.h"

#include "ui/designs/designs.h"
#include "ui/screens/frmmenu.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

frminfo::frminfo(Game& game) : Screen(game, kFrminfoDesign)
{
    bind(Command1, "Command1");
    bind(Text1, "Text1");
    // The box keeps its lines apart with line feeds alone.
    Text1->setPlainText(toQString(kIntroduction).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Tab stops sit eight space widths apart in the box's own font: with a 6-pixel space, every 48
    // pixels.
    Text1->setTabStopDistance(8 * Text1->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // Screen readers announce the box by the window's title.
    Text1->setAccessibleName(windowTitle());
    connect(Command1, &QPushButton::clicked, this, &frminfo::Command1_Click);
}

void frminfo::Command1_Click()
{
    game().close<frminfo>();
    game().show<frmmenu>();
}

void frminfo::closeBoxPressed()
{
    game().exitGame();
}

}  // namespace battenley::ui
