#include "ui/qt/fonts.h"

#include <QStringList>

#include <cmath>

namespace vuxa::qt {

namespace {

const QString kMsGothic = QStringLiteral("ＭＳ ゴシック");
const QString kMsPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kIpaGothic = QStringLiteral("IPAGothic");
const QString kIpaPGothic = QStringLiteral("IPAPGothic");

int pixelsFor(qreal points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont make(const QString& family, const QString& fallback, int pixels, bool bold, bool italic) {
    QFont font;
    font.setFamilies({family, fallback});
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    // IPAGothic has no bold or italic face, so both are synthesised. With full hinting the
    // synthetic bold widens every glyph by a pixel and "ＶＵＸＡ＿Ｑｕｉｎｔｅｔ" no longer fits
    // its label; vertical hinting keeps the designed advances on every desktop setting.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace

void installFontSubstitutes() {
    QFont::insertSubstitution(kMsGothic, kIpaGothic);
    QFont::insertSubstitution(kMsPGothic, kIpaPGothic);
}

QFont msGothic(qreal points, bool bold, bool italic) {
    QFont font = make(kMsGothic, kIpaGothic, pixelsFor(points), bold, italic);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont msPGothic(qreal points, bool bold, bool italic) {
    return make(kMsPGothic, kIpaPGothic, pixelsFor(points), bold, italic);
}

QFont msGothicFixedPitch(qreal points) {
    // At an odd size (9.75 pt = 13 px) a single-byte glyph is 6.5 px: the columns stay in line
    // only while advances are fractional, and a line indented by ideographic blanks drifts by
    // a pixel per blank once a renderer rounds them. One pixel up is the nearest even size.
    const int pixels = pixelsFor(points);
    QFont font = msGothic(points);
    font.setPixelSize(pixels % 2 == 0 ? pixels : pixels + 1);
    return font;
}

}  // namespace vuxa::qt
