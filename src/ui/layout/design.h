// A screen's design as data: the window and every control with its place,
// text, font and colours, in the form the screens were drawn in.
//
// Positions and sizes are in twips (1/1440 inch); 15 twips are one
// device-independent pixel, and Qt scales those on dense screens.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRgb>

#include <span>

#include "ui/look/fonts.h"

namespace battenley::ui {

// Twips to device-independent pixels, to the nearest pixel.
constexpr int pixels(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

enum class Kind {
    Label,     // QLabel; text only
    TextBox,   // QLineEdit
    TextArea,  // QPlainTextEdit with a vertical scroll bar
    Button,    // QPushButton
    Option,    // OptionButton: one group per window
    Picture,   // QLabel showing a picture
    Line,      // from (left, top), `width` across or `height` down
    Panel,     // QFrame that holds the controls naming it as parent
};

struct FontDesign {
    Face face = Face::MsSansSerif;
    double points = 8.25;
    QFont::Weight weight = QFont::Normal;
    bool italic = false;
};

// Style bits of a control.
enum Style : unsigned {
    Centred = 1u << 0,         // text centred across the control
    Opaque = 1u << 1,          // paints its background (the window's unless given)
    Wraps = 1u << 2,           // text wraps at word boundaries
    ReadOnly = 1u << 3,
    Hidden = 1u << 4,          // never visible
    Sunken = 1u << 5,          // sunken 3D border (pictures)
    HighlightText = 1u << 6,   // text in the system highlight colour
    OnHighlightText = 1u << 7, // background in the system highlight-text colour
    DefaultButton = 1u << 8,   // Enter presses it
    CancelButton = 1u << 9,    // Esc presses it
};

struct ControlDesign {
    const char* name;
    Kind kind;
    // The text, joined from up to three parts (fixed text around an address).
    const char* text[3] = {};
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FontDesign font = {};
    int tab = -1;              // place in the keyboard order; -1 when none
    unsigned style = 0;
    QRgb foreground = 0;       // 0: the system's colour
    QRgb background = 0;       // 0: the window's colour
    const char* names = nullptr;   // labels: the text box this label names
    const char* parent = nullptr;  // the panel that holds it, if any
    QPixmap (*picture)() = nullptr;
    int thickness = 1;         // lines, in pixels
};

enum class Frame {
    Fixed,       // fixed single border, title and close box only
    Resizable,   // sizeable, with minimise and maximise boxes
    Borderless,  // no border, no title bar
};

struct WindowDesign {
    const char* name;
    const char* caption;
    int width;   // client area, twips
    int height;
    QRgb background;
    Frame frame;
    std::span<const ControlDesign> controls;
};

}  // namespace battenley::ui
