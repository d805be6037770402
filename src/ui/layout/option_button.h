// SPDX-License-Identifier: GPL-3.0-or-later
// An option button as the player knows them: taking the focus selects it.
#pragma once

#include <QRadioButton>

namespace battenley::ui {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QRadioButton::focusInEvent(event);
        setChecked(true);
    }
};

}  // namespace battenley::ui
