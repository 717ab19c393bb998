#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include <cstdint>

class QFont;
class QPainter;
class QRect;
class QRectF;

namespace vuxa::pictures {

// Every picture of the main window, drawn by us with QPainter (Qt Gui only, so the asset tool
// draws the shipped icon files with the very same code). Sizes are logical pixels; each
// function renders at the given device pixel ratio (1, 1.5, 2, ...) and returns a pixmap whose
// devicePixelRatio() is set to it, so it paints crisp at that density.

// The 32 x 32 guide picture of piece 0..11 (F U P N X V I L Y Z W T): orientation 0 of the
// piece table.
QPixmap guide(int piece, qreal dpr);

// The colours the board is drawn in: as designed, or a palette whose looks a reader with a
// colour-vision deficiency still tells apart (Okabe and Ito's hues, in steps of lightness).
enum class Palette : std::uint8_t { Designed, Distinct };

// The board's 32 x 32 tiles. As designed: Normal, Gray and Omake flat light yellow
// (255,255,128), grey (128,128,128) and orange (255,128,64); DotScreen a grey dot screen over
// transparency (384 grey pixels, 640 transparent at 1x); Given, a puzzle's given pieces, flat
// slate blue with a sunken stud; Cursor green with its sunken inner square. The cursor over a
// piece is told from the cursor over a free cell in the distinct palette only, by its colour and
// its stripes; as designed the two are one tile.
enum class Tile : std::uint8_t { Normal, Gray, Omake, DotScreen, Given, Cursor, CursorOverPiece };
QPixmap tile(Tile tile, Palette palette, qreal dpr);
// The colour that covers most of a tile (the dot screen's dots).
QColor faceColour(Tile tile, Palette palette);

// How a piece's letter reads on a tile: its ink, and where what lies under it is not one flat
// colour (a stud, stripes, the photo through the dot screen) a backing of its own, a plate under
// the whole letter or a halo round its strokes that leaves the tile's pattern in sight. An
// invalid colour is none.
struct LetterLook {
    QColor ink;
    QColor plate;
    QColor halo;
};
LetterLook letterLook(Tile tile, Palette palette);
// Draws `letter` in the middle of a 32 x 32 `cell` as an outline filled at the painter's
// density, so it is as crisp at every size and ratio as the text round it: the glyph of `font`
// scaled to a dozen pixels, inside the cursor's sunken square.
void paintLetter(QPainter& painter, const QRectF& cell, char letter, const LetterLook& look,
                 const QFont& font);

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
