// Placeholder until the secondary windows land.
#include "ui/qt/fonts.h"

#include <cmath>

namespace vuxa::qt {
void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
}
static QFont make(const QString& family, qreal points, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
QFont msGothic(qreal points, bool bold, bool italic) {
    return make(QStringLiteral("ＭＳ ゴシック"), points, bold, italic);
}
QFont msPGothic(qreal points, bool bold, bool italic) {
    return make(QStringLiteral("ＭＳ Ｐゴシック"), points, bold, italic);
}
}  // namespace vuxa::qt
