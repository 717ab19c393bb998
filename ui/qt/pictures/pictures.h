#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRect;

namespace vuxa::pictures {

// Every picture of the main window, drawn by us with QPainter (Qt Gui only, so the asset tool
// draws the shipped icon files with the very same code). Sizes are logical pixels; each
// function renders at the given device pixel ratio (1, 1.5, 2, ...) and returns a pixmap whose
// devicePixelRatio() is set to it, so it paints crisp at that density.

// The 32 x 32 flat tiles: light yellow (255,255,128), grey (128,128,128), orange (255,128,64).
QPixmap normalTile(qreal dpr);
QPixmap grayTile(qreal dpr);
QPixmap omakeTile(qreal dpr);
// The 32 x 32 grey dot screen over transparency (384 grey pixels, 640 transparent at 1x).
QPixmap dotScreen(qreal dpr);
// The 32 x 32 tile of a puzzle's given pieces: flat slate blue with a sunken stud.
QPixmap givenTile(qreal dpr);
// The 32 x 32 green cursor tile with its sunken inner square.
QPixmap cursorTile(qreal dpr);
// The 32 x 32 guide picture of piece 0..11 (F U P N X V I L Y Z W T): orientation 0 of the
// piece table.
QPixmap guide(int piece, qreal dpr);

enum class ButtonGlyph { Up, Left, Right, Down, Fix };
// The raised face with its engraved glyph, at a logical size (32 or 16; sizes from 24 up take
// the proportions of the 32 pixel picture, smaller ones those of the 16).
QPixmap buttonPicture(ButtonGlyph glyph, int logicalSize, qreal dpr);
// Icon that draws buttonPicture at the size and ratio asked for (16 and 32 listed as its sizes),
// so it is never a scaled copy.
QIcon buttonIcon(ButtonGlyph glyph);

// The application icon (green T at 45 degrees over grey bevelled bars, on white), drawn as
// vectors at any size.
QPixmap appIconPicture(int logicalSize, qreal dpr);
// Icon that draws appIconPicture on demand; it lists 16 to 256 pixels as its sizes.
QIcon appIcon();
// The same icon as the windows carry it, at the two sizes of the designed icon, 16 and 32
// pixels. On X11 each size an icon lists is drawn and sent to the server for every window as it
// is created: listing 16 to 256 pixels made that a sixth of the start-up.
QIcon windowIcon();

// The sunken edge of a picture box, two pixels wide, just inside the rectangle.
void paintSunkenBorder(QPainter& painter, const QRect& rect);

}  // namespace vuxa::pictures
