// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "ui/layout/builder.h"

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
    // Nothing else centres a window when no window manager runs. The frame
    // is known once the window is shown, so it is placed again then.
    centre();
    show();
    centre();
    placed_ = true;
    activateWindow();
}

void Screen::centre()
{
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        QRect placed = frameGeometry();
        placed.moveCenter(display->availableGeometry().center());
        move(placed.topLeft());
    }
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
