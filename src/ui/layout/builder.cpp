// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/builder.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <limits>

#include <algorithm>
#include <stdexcept>

#include "ui/layout/option_button.h"
#include "ui/look/pictures.h"

namespace battenley::ui {
namespace {

// True when any bit of style is set in the control's style mask, so one control can carry several
// styles at once, such as Centred | Opaque or ReadOnly | Hidden.
bool has(const ControlDesign& control, Style style) { return (control.style & style) != 0; }

// Only these four kinds keep keyboard focus: buildWindow sets every other widget to NoFocus, and
// keyboardOrder leaves them out of the Tab chain whatever their tab value.
bool takesFocus(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::TextArea || kind == Kind::Button
        || kind == Kind::Option;
}

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    // Edits a copy of the palette and sets it back, so the widget's other colour roles keep their
    // values.
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

void applyWindowFrame(QWidget& window, const WindowDesign& design)
{
    // The design's size is in twips and goes through pixels; Fixed and Borderless windows are
    // pinned to it, while a Resizable window only starts at it.
    const QSize client(pixels(design.width), pixels(design.height));
    switch (design.frame) {
    case Frame::Fixed:
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint);
        window.setFixedSize(client);
        break;
    case Frame::Resizable:
        window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        window.resize(client);
        break;
    case Frame::Borderless:
        window.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        window.setFixedSize(client);
        break;
    }
}

QLabel* makeLabel(const ControlDesign& control, QWidget* parent)
{
    auto* label = new QLabel(designText(control), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment((has(control, Centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(has(control, Wraps));
    return label;
}

QLabel* makePicture(const ControlDesign& control, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    // The picture is optional: without one the label stays empty, but a Sunken frame is still
    // drawn.
    if (control.picture)
        picture->setPixmap(control.picture());
    picture->setAlignment(Qt::AlignCenter);
    if (has(control, Sunken)) {
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(2);
    }
    return picture;
}

QPushButton* makeButton(const ControlDesign& control, QWidget* parent)
{
    auto* button = new QPushButton(designText(control), parent);
    // Enter presses the button that has the focus, as on the player's desktop.
    button->setAutoDefault(true);
    // Only a DefaultButton is the window's default; the others still answer Enter while they have
    // the focus, through autoDefault.
    button->setDefault(has(control, DefaultButton));
    if (has(control, CancelButton)) {
        // CancelButton ties Escape, anywhere in the button's top-level window, to a click; the
        // shortcut belongs to that window.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), parent->window());
        QObject::connect(escape, &QShortcut::activated, button, &QPushButton::click);
    }
    return button;
}

QWidget* makeLine(const ControlDesign& control, QWidget* parent)
{
    auto* line = new QWidget(parent);
    // A zero foreground means none was set, and the line takes its parent's text colour.
    const QColor colour = control.foreground != 0 ? QColor::fromRgb(control.foreground)
                                                  : parent->palette().color(QPalette::WindowText);
    setColour(*line, QPalette::Window, colour);
    line->setAutoFillBackground(true);
    const int x = pixels(control.left);
    const int y = pixels(control.top);
    // A nonzero width makes a horizontal line, otherwise a vertical one. Its length is the pixel
    // of the far end less the pixel of the near end, plus one so that the last pixel is included.
    // The thickness goes to setGeometry unconverted, as pixels. buildWindow skips its own
    // setGeometry for lines, so this geometry stands.
    if (control.width != 0)
        line->setGeometry(x, y, pixels(control.left + control.width) - x + 1, control.thickness);
    else
        line->setGeometry(x, y, control.thickness, pixels(control.top + control.height) - y + 1);
    return line;
}

QWidget* makeControl(const ControlDesign& control, QWidget* parent)
{
    switch (control.kind) {
    case Kind::Label: return makeLabel(control, parent);
    case Kind::TextBox: {
        auto* box = new QLineEdit(designText(control), parent);
        // Text boxes take any text, of any length: a name is never cut.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setReadOnly(has(control, ReadOnly));
        return box;
    }
    case Kind::TextArea: {
        auto* area = new QPlainTextEdit(designText(control), parent);
        area->setReadOnly(has(control, ReadOnly));
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return area;
    }
    case Kind::Button: return makeButton(control, parent);
    case Kind::Option: return new OptionButton(designText(control), parent);
    case Kind::Picture: return makePicture(control, parent);
    case Kind::Line: return makeLine(control, parent);
    case Kind::Panel: return new QFrame(parent);
    // Timers never reach here, because buildWindow handles them before calling makeControl; a
    // Timer row, like any value outside the enumerators, falls through to the throw below.
    case Kind::Timer: break;  // no widget: buildWindow makes the timer
    }
    throw std::logic_error("unknown control kind");
}

void applyLook(QWidget& widget, const ControlDesign& control)
{
    widget.setFont(
        gameFont(control.font.face, control.font.points, control.font.weight, control.font.italic));

    const bool textBox = control.kind == Kind::TextBox || control.kind == Kind::TextArea;
    if (control.foreground != 0)
        setColour(widget, textBox ? QPalette::Text : QPalette::WindowText,
                  QColor::fromRgb(control.foreground));
    if (has(control, HighlightText))
        setColour(widget, QPalette::WindowText, widget.palette().color(QPalette::Highlight));

    // Text boxes paint their own base, so only an explicit background is applied, to Base. Other
    // kinds fill only when they ask for it (a background, Opaque or OnHighlightText) or are
    // panels; otherwise their parent shows through.
    if (textBox) {
        if (control.background != 0)
            setColour(widget, QPalette::Base, QColor::fromRgb(control.background));
    } else if (control.background != 0 || has(control, Opaque) || has(control, OnHighlightText)
               || control.kind == Kind::Panel) {
        // The fill starts as the parent's colour, an explicit background replaces it, and
        // OnHighlightText replaces both.
        QColor fill = widget.parentWidget()->palette().color(QPalette::Window);
        if (control.background != 0)
            fill = QColor::fromRgb(control.background);
        if (has(control, OnHighlightText))
            fill = widget.palette().color(QPalette::HighlightedText);
        setColour(widget, QPalette::Window, fill);
        widget.setAutoFillBackground(true);
    }
}

template <class T>
T* child(const QWidget& window, const char* name)
{
    // findChild searches all descendants, not only direct children, and returns null both when no
    // object has the name and when it is not a T, so either case throws.
    auto* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        throw std::logic_error(std::string("the design names no control ") + name);
    return found;
}

// The part as its handle expects it, or an error naming both.
void checkHandle(const QWidget& window, const ControlDesign& control, const QObject& part)
{
    if (control.control.holds && !control.control.holds(part))
        throw std::logic_error(std::string(control.name()) + " (" + control.role() + ") on "
                               + window.objectName().toStdString() + " is built as a "
                               + part.metaObject()->className()
                               + ", which its handle does not take");
}

}  // namespace

void throwControlMismatch(const QWidget& window, const ControlId& control, const QObject* found,
                          const char* expected)
{
    const std::string where = std::string(control.name) + " (" + control.role + ") on "
        + window.objectName().toStdString();
    // Never returns: a null found means the name matched nothing; otherwise the message names the
    // class that was found.
    if (!found)
        throw std::logic_error("there is no control " + where);
    throw std::logic_error(where + " is a " + found->metaObject()->className() + ", not a "
                           + expected);
}

QString designText(const ControlDesign& control)
{
    QString text;
    // Parts are joined in order and null parts skipped, so {"Visit ", kMakerWebAddress} becomes
    // one caption; a row with no text gives an empty string.
    for (const char* part : control.text)
        if (part)
            text += QString::fromUtf8(part);
    return text;
}

void buildWindow(QWidget& window, const WindowDesign& design)
{
    window.setObjectName(QLatin1String(design.name));
    window.setWindowTitle(QString::fromUtf8(design.caption));
    // A borderless window (the splash) shows no icon and must be up at once:
    // it starts with the icon's one everyday size.
    window.setWindowIcon(design.frame == Frame::Borderless ? quickWindowIcon() : windowIcon());
    window.setFont(defaultFont());
    setColour(window, QPalette::Window, QColor::fromRgb(design.background));
    window.setAutoFillBackground(true);
    applyWindowFrame(window, design);

    // Controls are made in array order, and later siblings stack above earlier ones; a row's
    // .parent must come earlier in the array, or child throws.
    for (const ControlDesign& control : design.controls) {
        if (control.kind == Kind::Timer) {
            auto* timer = new QTimer(&window);
            timer->setObjectName(QLatin1String(control.name()));
            checkHandle(window, control, *timer);
            continue;
        }
        QWidget* parent = control.parent ? child<QWidget>(window, control.parent->name) : &window;
        QWidget* widget = makeControl(control, parent);
        widget->setObjectName(QLatin1String(control.name()));
        checkHandle(window, control, *widget);
        if (control.kind != Kind::Line)
            widget->setGeometry(pixels(control.left), pixels(control.top), pixels(control.width),
                                pixels(control.height));
        applyLook(*widget, control);
        if (!takesFocus(control.kind))
            widget->setFocusPolicy(Qt::NoFocus);
        // Hidden controls are still built, named and checked, so code can find them by name, like
        // the statistics screen's match boxes.
        if (control.style & Hidden)
            widget->hide();
    }

    // Labels name the boxes beside them, for the keyboard and screen readers.
    for (const ControlDesign& control : design.controls) {
        // A second pass, because a label's box can come after the label in the array, as on the
        // statistics screen, and does not exist yet during the first pass.
        if (!control.names)
            continue;
        auto* label = child<QLabel>(window, control.name());
        QWidget* box = child<QWidget>(window, control.names->name);
        label->setBuddy(box);
        // The box's accessible name is the label's text as written, trailing colon and spaces
        // included.
        box->setAccessibleName(label->text());
    }

    const std::vector<QWidget*> order = keyboardOrder(window, design);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

std::vector<QWidget*> keyboardOrder(const QWidget& window, const WindowDesign& design)
{
    std::vector<const ControlDesign*> focusable;
    for (const ControlDesign& control : design.controls)
        if (control.tab >= 0 && takesFocus(control.kind) && !(control.style & Hidden))
            focusable.push_back(&control);
    // A stable sort by tab, so controls with equal tab values keep their array order; negative
    // tabs and hidden or non-focusable controls were already dropped.
    std::stable_sort(
        focusable.begin(), focusable.end(),
        [](const ControlDesign* a, const ControlDesign* b) { return a->tab < b->tab; });
    std::vector<QWidget*> order;
    for (const ControlDesign* control : focusable)
        order.push_back(child<QWidget>(window, control->name()));
    return order;
}

}  // namespace battenley::ui
