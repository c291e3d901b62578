#pragma once
// The game's look in one place: black windows, lime "Courier New" texts, and
// the font substitutions that make Windows font names draw the same on every
// Linux machine (metric twins from fonts-liberation).

#include <QColor>
#include <QFont>

class QGroupBox;
class QWidget;

namespace bp {

inline const QColor kBlack{0, 0, 0};
inline const QColor kLimeText{0, 255, 0};
inline const QColor kGrey{192, 192, 192};  // button face
inline const QColor kRedText{255, 0, 0};
inline const QColor kNavyText{0, 0, 128};

// A classic desktop's fixed-border window: where the game gives a window's
// outer size, it holds a 4-pixel frame on each side and a 19-pixel caption
// (and, for the main window, the menu bar below the caption).
inline constexpr int kOuterFrameWidth = 2 * 4;
inline constexpr int kOuterFrameHeight = 2 * 4 + 19;

// Call once before the first widget is made: the Windows fonts' Liberation twins.
void installFontSubstitutions();

// A font by its Windows name and height in pixels.
QFont gameFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);
inline QFont courier(int pixelSize, bool bold = false, bool italic = false)
{
    return gameFont(QStringLiteral("Courier New"), pixelSize, bold, italic);
}
inline QFont sansSerif(int pixelSize = 11)
{
    return gameFont(QStringLiteral("MS Sans Serif"), pixelSize);
}

// Background and text colour of a widget (and, through the palette, its children).
void setColours(QWidget* widget, const QColor& background, const QColor& text);
void setTextColour(QWidget* widget, const QColor& text);
void setBackground(QWidget* widget, const QColor& background);

// A group box with its title in lime 13-pixel "Courier New" on black.
QGroupBox* makeGroupBox(QWidget* parent, const QString& name, const QString& title, int x, int y, int w, int h);

}  // namespace bp
