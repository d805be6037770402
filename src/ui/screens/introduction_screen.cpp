// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/introduction_screen.h"

#include "ui/designs/introduction_design.h"
#include "ui/shared/text.h"

namespace battenley::ui {

IntroductionScreen::IntroductionScreen(ScreenHost& host) : Screen(host, kId, kDesign)
{
    QPlainTextEdit* story = control(introduction_design::storyBox);
    // The box keeps its lines apart with line feeds alone.
    story->setPlainText(toQString(introduction_design::kIntroduction)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Tab stops sit eight space widths apart in the box's own font: a 7-pixel space gives 56
    // pixels.
    story->setTabStopDistance(8 * story->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // Screen readers announce the box by the window's title.
    story->setAccessibleName(windowTitle());
    onClick(introduction_design::proceed, &IntroductionScreen::proceed);
}

// Closes the introduction for good, then shows the menu.
void IntroductionScreen::proceed() { leaveFor(ScreenId::Menu); }

void IntroductionScreen::closeBoxPressed() { host().exitGame(); }

}  // namespace battenley::ui
