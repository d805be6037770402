// What the eleven windows have in common: built from a design, centred
// when shown, the first control in keyboard order focused the first time,
// and a close box that does what the screen's own button does.
#pragma once

#include <QWidget>

#include <stdexcept>
#include <string>

#include "ui/layout/design.h"

namespace battenley::ui {

class Game;

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(Game& game, const WindowDesign& design);

    // Shows the window centred on the screen's free area; a window already
    // shown is only brought to the front.
    void showCentred();

    const WindowDesign& design() const { return design_; }

    // The first enabled control in keyboard order.
    QWidget* firstFocus() const;

protected:
    Game& game() const { return game_; }

    template <class T>
    T* control(const char* name) const
    {
        auto* found = findChild<T*>(QLatin1String(name));
        if (!found)
            throw std::logic_error(std::string("no control ") + name + " on " + design_.name);
        return found;
    }

    template <class T>
    void bind(T*& member, const char* name) const
    {
        member = control<T>(name);
    }

    // What the title bar's close box does; the window itself is never just
    // closed by it.
    virtual void closeBoxPressed() = 0;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centre();

    Game& game_;
    const WindowDesign& design_;
    bool focusPlaced_ = false;
};

}  // namespace battenley::ui
