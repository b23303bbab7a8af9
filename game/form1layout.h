#pragma once

// The layout of the game window, as data: one row per control.

#include <QColor>
#include <QFont>
#include <QRect>

#include <span>

enum class ControlKind { PictureBox, StandardButton, GraphicalButton, TextBox };

struct ControlRow
{
    const char *name;
    ControlKind kind;
    const char *container = nullptr; // nullptr: the window itself
    QRect rect;                      // in the container's client area
    int tab = 0;                     // place in the tab order
    QRgb backColor = 0;              // 0: the platform's face colour
    const char *picture = nullptr;   // file in assets/
    const char *caption = nullptr;
    const char *toolTip = nullptr;
    bool border = false;
    bool gameFont = false;
    bool visible = true;
    bool defaultButton = false;
    bool automaticDrag = false;
};

namespace Form1Layout {

inline constexpr char InitialTitle[] = "Кто тарвелонит?";
inline constexpr QSize ClientSize{1025, 740};
inline constexpr char BackgroundPicture[] = "background.jpg";

// Within each container a row lies above every row after it, and a container
// comes before the controls it holds.
std::span<const ControlRow> controls();

// "MS Sans Serif" at 13.5 pt, that is 18 px, or a sans-serif font with Cyrillic letters.
QFont gameFont();

QString rungMarkName(int index);

} // namespace Form1Layout
