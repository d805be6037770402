// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/screen.h"

#include <QCloseEvent>
#include <QRadioButton>

#include "ui/layout/builder.h"
#include "ui/shared/window_places.h"

namespace battenley::ui {

Screen::Screen(ScreenHost& host, ScreenId self, const WindowDesign& design)
    : host_(host), self_(self), design_(design)
{
    buildWindow(*this, design);
}

void Screen::showInPlace()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (placed_) {
        // A hidden window comes back where the player left it.
        show();
        activateWindow();
        return;
    }
    // Nothing else places a window when no window manager runs. The frame
    // is known once the window is shown, so it is placed again then.
    placeFirst();
    show();
    placeFirst();
    placed_ = true;
    activateWindow();
}

void Screen::placeFirst()
{
    placedAt_ = host_.places().firstPlace(self_, frameGeometry().size());
    move(placedAt_);
}

QWidget* Screen::firstFocus() const
{
    for (QWidget* widget : keyboardOrder(*this, design_))
        if (widget->isEnabled())
            return widget;
    return nullptr;
}

void Screen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    closeBoxPressed();
}

void Screen::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Only where the player (or the window manager) puts a shown window
    // counts, not where the game itself placed it.
    if (placed_ && isVisible() && frameGeometry().topLeft() != placedAt_)
        host_.places().moved(self_, frameGeometry());
}

void Screen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    host_.places().keep();
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (focusPlaced_)
        return;
    focusPlaced_ = true;
    if (QWidget* first = firstFocus()) {
        first->setFocus(Qt::OtherFocusReason);
        // An option button that takes the focus is selected with it.
        if (auto* option = qobject_cast<QRadioButton*>(first))
            option->setChecked(true);
    }
}

}  // namespace battenley::ui
