// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a screen's design into widgets.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

#include "ui/layout/design.h"

namespace battenley::ui {

// Sets the window up as designed (caption, client size, frame, colour,
// icon, default font) and creates every control as its child, named after
// the control, in the design's order (later controls lie on top). Throws
// std::logic_error when a control's handle does not take what is built.
void buildWindow(QWidget& window, const WindowDesign& design);

// The control's text as designed, its parts joined.
QString designText(const ControlDesign& control);

// The controls that can take the focus, in keyboard order.
std::vector<QWidget*> keyboardOrder(const QWidget& window, const WindowDesign& design);

}  // namespace battenley::ui
