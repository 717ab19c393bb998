#pragma once

#include <QFont>

namespace vuxa::qt {

// The windows name "ＭＳ ゴシック" and "ＭＳ Ｐゴシック", which Linux does not have: map them to
// IPAGothic and IPAPGothic (fonts-ipafont-gothic). Call once after QApplication exists. The
// fonts below name the IPA family as a fallback as well, so they resolve without it.
void installFontSubstitutes();

// The named fonts at a size given in points as designed for 96 dots per inch, set as a pixel
// size so that the layout does not depend on the screen's reported density.
QFont msGothic(qreal points, bool bold = false, bool italic = false);
QFont msPGothic(qreal points, bool bold = false, bool italic = false);

// "ＭＳ ゴシック" for text laid out in columns (the help text, the score list): the pixel size is
// the designed one made even (rounded up), so that a double-byte glyph is exactly as wide as two
// single-byte ones and the columns line up whatever the hinting.
QFont msGothicFixedPitch(qreal points);

// Twips to logical pixels (15 twips per pixel at the designed density).
constexpr int px(int twips) {
    return twips / 15;
}

}  // namespace vuxa::qt
