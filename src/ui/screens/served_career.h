// Practice and the bat store spend the money of the career they were opened
// from. Once that career is over (left or ended), a screen it left open
// changes nothing: the next career must not pay for it.
#pragma once

#include <QPointer>

#include "ui/screens/frmdata.h"
#include "ui/shell/game.h"

namespace battenley::ui {

class ServedCareer {
public:
    void serve(frmdata* career) { career_ = career; }

    // The statistics screen of the served career while it is still in play.
    frmdata* current(const Game& game) const
    {
        frmdata* inPlay = game.find<frmdata>();
        return inPlay && inPlay == career_.data() ? inPlay : nullptr;
    }

private:
    QPointer<frmdata> career_;
};

}  // namespace battenley::ui
