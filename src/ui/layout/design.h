// SPDX-License-Identifier: GPL-3.0-or-later
// A screen's design as data: the window and every control with its place,
// text, font and colours, in the form the screens were drawn in.
//
// Positions and sizes are in twips (1/1440 inch); 15 twips are one
// device-independent pixel, and Qt scales those on dense screens.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRgb>
#include <QWidget>

#include <span>

#include "ui/look/fonts.h"

namespace battenley::ui {

// A control of a design as the code knows it. `role` is the name the code
// gives it ("playNextMatch"); `name` is the identifier it was drawn under,
// which stays the widget's objectName. `holds` tells whether a built part is
// of the type the code expects.
struct ControlId {
    const char* role;
    const char* name;
    bool (*holds)(const QObject& part) = nullptr;
};

template <class Part>
bool holdsPart(const QObject& part)
{
    return qobject_cast<const Part*>(&part) != nullptr;
}

// Says which part of which window is missing, or is not what the code
// expects (`found` is then what is there); always throws std::logic_error.
[[noreturn]] void throwControlMismatch(const QWidget& window, const ControlId& control,
                                       const QObject* found, const char* expected);

// A typed handle on a control: the screens, tests and tools reach a control
// only through its handle, declared beside its design.
template <class Part>
struct Control : ControlId {
    constexpr Control(const char* role, const char* name) : ControlId{role, name, &holdsPart<Part>}
    {
    }

    // The control in a window built from its design. Throws std::logic_error,
    // naming window and control, when it is missing or of another type.
    Part* in(const QWidget& window) const
    {
        QObject* found = window.findChild<QObject*>(QLatin1String(name));
        auto* part = qobject_cast<Part*>(found);
        if (!part)
            throwControlMismatch(window, *this, found, Part::staticMetaObject.className());
        return part;
    }
};

// Declares the handle `role` on the control drawn as `identifier`; the
// role's text is the C++ name itself, so the two cannot drift apart.
#define BATTENLEY_CONTROL(Part, role, identifier) \
    inline constexpr ::battenley::ui::Control<Part> role { #role, identifier }

// Twips to device-independent pixels, to the nearest pixel.
constexpr int pixels(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15); }

enum class Kind {
    Label,     // QLabel; text only
    TextBox,   // QLineEdit
    TextArea,  // QPlainTextEdit with a vertical scroll bar
    Button,    // QPushButton
    Option,    // OptionButton: one group per window
    Picture,   // QLabel showing a picture
    Line,      // from (left, top), `width` across or `height` down
    Panel,     // QFrame that holds the controls naming it as parent
    Timer,     // QTimer; not drawn, the screen sets it going
};

struct FontDesign {
    Face face = Face::MsSansSerif;
    double points = 8.25;
    QFont::Weight weight = QFont::Normal;
    bool italic = false;
};

// Style bits of a control.
enum Style : unsigned {
    Centred = 1u << 0,  // text centred across the control
    Opaque = 1u << 1,   // paints its background (the window's unless given)
    Wraps = 1u << 2,    // text wraps at word boundaries
    ReadOnly = 1u << 3,
    Hidden = 1u << 4,           // never visible
    Sunken = 1u << 5,           // sunken 3D border (pictures)
    HighlightText = 1u << 6,    // text in the system highlight colour
    OnHighlightText = 1u << 7,  // background in the system highlight-text colour
    DefaultButton = 1u << 8,    // Enter presses it
    CancelButton = 1u << 9,     // Esc presses it
};

struct ControlDesign {
    ControlId control;  // the handle: role and identifier
    Kind kind;
    // The text, joined from up to three parts (fixed text around an address).
    const char* text[3] = {};
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FontDesign font = {};
    int tab = -1;  // place in the keyboard order; -1 when none
    unsigned style = 0;
    QRgb foreground = 0;                // 0: the system's colour
    QRgb background = 0;                // 0: the window's colour
    const ControlId* names = nullptr;   // labels: the text box this label names
    const ControlId* parent = nullptr;  // the panel that holds it, if any
    QPixmap (*picture)() = nullptr;
    int thickness = 1;  // lines, in pixels

    const char* name() const { return control.name; }
    const char* role() const { return control.role; }
};

enum class Frame {
    Fixed,       // fixed single border, title and close box only
    Resizable,   // sizeable, with minimise and maximise boxes
    Borderless,  // no border, no title bar
};

struct WindowDesign {
    const char* role;  // the screen class that shows it ("StatisticsScreen")
    const char* name;  // the identifier it was drawn under, its objectName
    const char* caption;
    int width;  // client area, twips
    int height;
    QRgb background;
    Frame frame;
    std::span<const ControlDesign> controls;
};

}  // namespace battenley::ui
