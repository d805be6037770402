// SPDX-License-Identifier: GPL-3.0-or-later
// What every window has in common: built from a design, placed by
// the game's WindowPlaces when first shown and where the player left them
// after that, the first control in keyboard order
// focused the first time, and a close box that does what the screen's own button does.
//
// Each screen class says who it is among the others and what it is built
// from, `static constexpr ScreenId kId` and `const WindowDesign& kDesign`,
// and gives both to Screen; the shell's list of screens reads them.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "ui/layout/design.h"
#include "ui/shared/screen_host.h"

namespace battenley::ui {

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(ScreenHost& host, ScreenId self, const WindowDesign& design);

    // Shows the window: where WindowPlaces says the first time, where it
    // was when hidden after that; a window already shown is only
    // brought to the front.
    void showInPlace();

    const WindowDesign& design() const { return design_; }

    // The first enabled control in keyboard order.
    QWidget* firstFocus() const;

protected:
    ScreenHost& host() const { return host_; }
    ScreenId self() const { return self_; }

    // The control the handle names on this screen; std::logic_error when the
    // design has no such control of that type.
    template <class Part>
    Part* control(const Control<Part>& handle) const
    {
        return handle.in(*this);
    }

    // The button, which from now on runs `handler` (a member of screen class
    // S) when it is clicked.
    template <class Button, class S>
    Button* onClick(const Control<Button>& handle, void (S::*handler)())
    {
        Button* button = handle.in(*this);
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { (static_cast<S*>(this)->*handler)(); });
        return button;
    }

    // The way on of a screen that leads to one other: this screen is
    // discarded and the next one shown.
    void leaveFor(ScreenId next)
    {
        host_.closeScreen(self_);
        host_.showScreen(next);
    }

    // What the title bar's close box does; the window itself is never just
    // closed by it.
    virtual void closeBoxPressed() = 0;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeFirst();

    ScreenHost& host_;
    ScreenId self_;
    const WindowDesign& design_;
    bool focusPlaced_ = false;
    bool placed_ = false;
    QPoint placedAt_;  // where the game put its frame
};

}  // namespace battenley::ui
