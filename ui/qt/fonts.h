#pragma once

#include <QFont>
#include <QStringList>

#include "core/main_form.h"

namespace vuxa::qt {

// The windows name "ＭＳ ゴシック" and "ＭＳ Ｐゴシック", which Linux does not have: map them to
// IPAGothic and IPAPGothic (fonts-ipafont-gothic). Call once after QApplication exists. The
// fonts below name the MS family only where it is installed, with the IPA family after it.
void installFontSubstitutes();

// The font families installed when first asked, read once.
const QStringList& installedFamilies();

// The named fonts at a size given in points as designed for 96 dots per inch, set as a pixel
// size so that the layout does not depend on the screen's reported density. "ＭＳ ゴシック" is
// fixed pitch: a double-byte glyph is exactly as wide as two single-byte ones, so text laid out
// in columns by byte count (the help text, the score list) lines up.
QFont msGothic(qreal points, bool bold = false, bool italic = false);
QFont msPGothic(qreal points, bool bold = false, bool italic = false);

// Twips to logical pixels at the designed density.
constexpr int px(int twips) {
    return twips / kTwipsPerPixel;
}

}  // namespace vuxa::qt
