#include "ui/qt/fonts.h"

#include <QFontDatabase>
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

// The families a font names: the MS family first where it is installed, else the IPA family
// alone. Naming a family that is not there sends each font through fontconfig's substitution and
// fallback sort, which cost a tenth of the start-up; the list of installed families is read once.
QStringList familiesFor(const QString& family, const QString& fallback) {
    if (installedFamilies().contains(family)) {
        return {family, fallback};
    }
    return {fallback};
}

QFont make(const QString& family, const QString& fallback, int pixels, bool bold, bool italic) {
    QFont font;
    font.setFamilies(familiesFor(family, fallback));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    // Vertical hinting, whatever the desktop asks for, keeps the advances as designed and
    // fractional. At 13 px (9.75 pt) a single-byte glyph is then 6.5 px, half a double-byte one,
    // so help lines indented by ideographic blanks line up with those indented by blanks; full
    // hinting rounds it to 7 px. Full hinting also widens IPAGothic's synthesised bold by a pixel
    // a glyph, and "ＶＵＸＡ＿Ｑｕｉｎｔｅｔ" would no longer fit its label.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace

const QStringList& installedFamilies() {
    static const QStringList installed = QFontDatabase::families();
    return installed;
}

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

}  // namespace vuxa::qt
