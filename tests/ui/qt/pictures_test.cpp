#include "ui/qt/pictures/pictures.h"

#include <QtTest>

#include "core/main_form.h"
#include "ui/qt/app.h"
#include "ui/qt/qt_toolkit.h"

#include <cmath>
#include <functional>
#include <map>

using vuxa::pictures::ButtonGlyph;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kLightGrey = qRgb(192, 192, 192);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kSpringGreen = qRgb(0, 255, 128);
const QRgb kTransparent = qRgba(0, 0, 0, 0);

QImage pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The device pixel under the middle of logical pixel (x, y).
QRgb at(const QImage& image, qreal x, qreal y, qreal dpr) {
    return image.pixel(static_cast<int>(std::floor((x + 0.5) * dpr)),
                       static_cast<int>(std::floor((y + 0.5) * dpr)));
}

// Fully transparent pixels compare as one value whatever their colour channels hold.
QRgb normalised(QRgb p) {
    return qAlpha(p) == 0 ? kTransparent : p;
}

QString colourName(QRgb p) {
    return QStringLiteral("(%1,%2,%3,%4)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)).arg(qAlpha(p));
}

// Every pixel has one of the given colours: nothing blurred or blended at the edges.
void expectOnlyColours(const QImage& image, const QList<QRgb>& allowed) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = normalised(image.pixel(x, y));
            if (!allowed.contains(p))
                QFAIL(qPrintable(
                    QStringLiteral("pixel (%1,%2) is %3").arg(x).arg(y).arg(colourName(p))));
        }
    }
}

// A board tile in the designed palette, drawn at a device pixel ratio.
std::function<QPixmap(qreal)> designed(vuxa::pictures::Tile tile) {
    return [tile](qreal dpr) {
        return vuxa::pictures::tile(tile, vuxa::pictures::Palette::Designed, dpr);
    };
}

const std::map<QString, std::function<QPixmap(qreal)>>& squarePictures() {
    using namespace vuxa::pictures;
    static const std::map<QString, std::function<QPixmap(qreal)>> pictures{
        {"normal", designed(Tile::Normal)},
        {"gray", designed(Tile::Gray)},
        {"omake", designed(Tile::Omake)},
        {"dots", designed(Tile::DotScreen)},
        {"cursor", designed(Tile::Cursor)},
        {"given", designed(Tile::Given)},
        {"guide F", [](qreal d) { return guide(0, d); }},
        {"guide T", [](qreal d) { return guide(11, d); }},
        {"button 32", [](qreal d) { return buttonPicture(ButtonGlyph::Up, 32, d); }},
        {"button 16", [](qreal d) { return buttonPicture(ButtonGlyph::Fix, 16, d); }},
        {"icon 32", [](qreal d) { return appIconPicture(32, d); }},
        {"icon 256", [](qreal d) { return appIconPicture(256, d); }},
    };
    return pictures;
}

int logicalSizeOf(const QString& name) {
    if (name.endsWith(QLatin1String(" 16")))
        return 16;
    if (name.endsWith(QLatin1String(" 256")))
        return 256;
    return 32;
}

// The guide shapes as the players see them, rows from the top.
const QList<QStringList> kGuides{
    {".#.", "###", "..#"},
    {"###", "#.#"},
    {"###", "##."},
    {"..##", "###."},
    {".#.", "###", ".#."},
    {"#..", "#..", "###"},
    {"#####"},
    {"#...", "####"},
    {".#..", "####"},
    {"##.", ".#.", ".##"},
    {"#..", "##.", ".##"},
    {".#.", ".#.", "###"},
};

bool inShape(const QStringList& rows, int r, int c) {
    return r >= 0 && r < rows.size() && c >= 0 && c < rows[r].size() &&
           rows[r][c] == QLatin1Char('#');
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void sizeAndRatio_data();
    void sizeAndRatio();
    void flatTiles_data();
    void flatTiles();
    void dotScreenPattern();
    void dotScreenScalesAsBlocks_data();
    void dotScreenScalesAsBlocks();
    void cursorTile_data();
    void cursorTile();
    void givenTile_data() { cursorTile_data(); }
    void givenTile();
    void guideShapes_data();
    void guideShapes();
    void buttonFace_data();
    void buttonFace();
    void buttonGlyphs_data();
    void buttonGlyphs();
    void iconsDrawAtAskedSize();
    void appIcon_data();
    void appIcon();
    void builtInPhoto();
    void builtInPhotoOutlivesLoadedPictures();
    void windowIconAtTheDesignedSizes();
};

void PicturesTest::sizeAndRatio_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("dpr");
    for (const auto& [name, draw] : squarePictures()) {
        Q_UNUSED(draw);
        for (const qreal dpr : {1.0, 1.5, 2.0})
            QTest::addRow("%s @%g", qPrintable(name), dpr) << name << dpr;
    }
}

void PicturesTest::sizeAndRatio() {
    QFETCH(QString, picture);
    QFETCH(qreal, dpr);
    const QPixmap pixmap = squarePictures().at(picture)(dpr);
    const int logical = logicalSizeOf(picture);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    QCOMPARE(pixmap.size(), QSize(qRound(logical * dpr), qRound(logical * dpr)));
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(logical, logical));
}

void PicturesTest::flatTiles_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("light yellow") << "normal" << qRgb(255, 255, 128);
    QTest::newRow("grey") << "gray" << qRgb(128, 128, 128);
    QTest::newRow("orange") << "omake" << qRgb(255, 128, 64);
}

void PicturesTest::flatTiles() {
    QFETCH(QString, picture);
    QFETCH(QRgb, colour);
    for (const qreal dpr : {1.0, 1.5}) {
        const QImage image = pixels(squarePictures().at(picture)(dpr));
        expectOnlyColours(image, {colour});
    }
}

void PicturesTest::dotScreenPattern() {
    const QImage image = pixels(designed(vuxa::pictures::Tile::DotScreen)(1));
    QCOMPARE(image.size(), QSize(32, 32));
    int grey = 0;
    int clear = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            bool dot = false;
            if (y % 2 == 0)
                dot = x % 2 == 0;
            else if ((y - 1) % 4 == 0)
                dot = x % 4 == 3;
            else
                dot = x % 4 == 1;
            const QRgb p = normalised(image.pixel(x, y));
            QCOMPARE(colourName(p), colourName(dot ? kGrey : kTransparent));
            (dot ? grey : clear) += 1;
        }
    }
    QCOMPARE(grey, 384);
    QCOMPARE(clear, 640);
}

void PicturesTest::dotScreenScalesAsBlocks_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void PicturesTest::dotScreenScalesAsBlocks() {
    QFETCH(qreal, dpr);
    const QImage one = pixels(designed(vuxa::pictures::Tile::DotScreen)(1));
    const QImage scaled = pixels(designed(vuxa::pictures::Tile::DotScreen)(dpr));
    expectOnlyColours(scaled, {kGrey, kTransparent});
    // Each device pixel shows the logical pixel it falls in.
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const int lx = std::min(31, static_cast<int>(std::floor((x + 0.5) / dpr)));
            const int ly = std::min(31, static_cast<int>(std::floor((y + 0.5) / dpr)));
            if (normalised(scaled.pixel(x, y)) != normalised(one.pixel(lx, ly)))
                QFAIL(qPrintable(QStringLiteral("device (%1,%2) differs from logical (%3,%4)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(lx)
                                     .arg(ly)));
        }
    }
    if (dpr == 2.0) {
        int grey = 0;
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x)
                grey += normalised(scaled.pixel(x, y)) == kGrey;
        QCOMPARE(grey, 384 * 4);
    }
}

// Flat slate where the separating lines fall, so they outline the given pieces; a stud of a
// quarter of the side in the middle, in whole device pixels at every density.
void PicturesTest::givenTile() {
    QFETCH(qreal, dpr);
    const QImage image = pixels(designed(vuxa::pictures::Tile::Given)(dpr));
    const QRgb slate = qRgb(112, 146, 190);
    const int n = image.width();
    int stud = 0;
    QRect studBox;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (normalised(image.pixel(x, y)) != slate) {
                ++stud;
                studBox |= QRect(x, y, 1, 1);
            }
        }
    }
    const int side = qRound(8 * dpr);
    QCOMPARE(stud, side * side);
    QCOMPARE(studBox.size(), QSize(side, side));
    QCOMPARE(studBox.center(), QRect(0, 0, n, n).center());
    QVERIFY(normalised(image.pixel(0, 0)) == slate);
    expectOnlyColours(
        image, {slate, qRgb(184, 206, 234), qRgb(52, 74, 108), QColor(slate).darker(115).rgb()});
}

void PicturesTest::cursorTile_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void PicturesTest::cursorTile() {
    QFETCH(qreal, dpr);
    const QImage image = pixels(designed(vuxa::pictures::Tile::Cursor)(dpr));
    const QRgb teal = qRgb(0, 128, 128);
    const QRgb lightCyan = qRgb(128, 255, 255);
    struct Sample {
        int x, y;
        QRgb colour;
    };
    const QList<Sample> samples{
        {0, 0, kGreen},   {2, 15, kGreen},     {15, 15, kGreen},    {29, 29, kGreen},
        {31, 0, kBlack},  {31, 15, kBlack},    {15, 31, kBlack},    {31, 31, kBlack},
        {4, 4, teal},     {4, 15, teal},       {15, 4, teal},       {5, 15, kGrey},
        {15, 5, kGrey},   {27, 15, kWhite},    {15, 27, kWhite},    {27, 4, kWhite},
        {4, 27, kWhite},  {26, 15, lightCyan}, {15, 26, lightCyan}, {7, 15, kGreen},
        {24, 15, kGreen}, {28, 15, kGreen},    {15, 28, kGreen},    {3, 15, kGreen},
    };
    for (const Sample& s : samples) {
        QVERIFY2(at(image, s.x, s.y, dpr) == s.colour,
                 qPrintable(QStringLiteral("logical (%1,%2) is %3, want %4")
                                .arg(s.x)
                                .arg(s.y)
                                .arg(colourName(at(image, s.x, s.y, dpr)))
                                .arg(colourName(s.colour))));
    }
    expectOnlyColours(image, {kGreen, kBlack, teal, kGrey, kWhite, lightCyan});
}

void PicturesTest::guideShapes_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<qreal>("dpr");
    const char* letters = "FUPNXVILYZWT";
    for (int piece = 0; piece < 12; ++piece)
        for (const qreal dpr : {1.0, 1.5, 2.0})
            QTest::addRow("%c @%g", letters[piece], dpr) << piece << dpr;
}

void PicturesTest::guideShapes() {
    QFETCH(int, piece);
    QFETCH(qreal, dpr);
    const QStringList& rows = kGuides[piece];
    int columns = 0;
    for (const QString& row : rows) columns = std::max(columns, static_cast<int>(row.size()));
    // Six pixels a square, centred in the 32 x 32 picture.
    const int left = (32 - 6 * columns) / 2;
    const int top = (32 - 6 * static_cast<int>(rows.size())) / 2;
    QCOMPARE(left + 6 * columns + left, 32);

    const QImage image = pixels(vuxa::pictures::guide(piece, dpr));
    expectOnlyColours(image, {kWhite, kGrey, kSpringGreen});
    for (int r = -1; r <= rows.size(); ++r) {
        for (int c = -1; c <= columns; ++c) {
            const int x0 = left + 6 * c;
            const int y0 = top + 6 * r;
            const bool on = inShape(rows, r, c);
            if (x0 < 0 || y0 < 0 || x0 + 6 > 32 || y0 + 6 > 32)
                continue;
            QCOMPARE(colourName(at(image, x0 + 3, y0 + 3, dpr)),
                     colourName(on ? kSpringGreen : kWhite));
            if (!on)
                continue;
            // Grey where the square meets the outside, green on into a neighbouring square.
            const QRgb upper = inShape(rows, r - 1, c) ? kSpringGreen : kGrey;
            const QRgb lower = inShape(rows, r + 1, c) ? kSpringGreen : kGrey;
            const QRgb leftSide = inShape(rows, r, c - 1) ? kSpringGreen : kGrey;
            const QRgb rightSide = inShape(rows, r, c + 1) ? kSpringGreen : kGrey;
            QCOMPARE(colourName(at(image, x0 + 3, y0, dpr)), colourName(upper));
            QCOMPARE(colourName(at(image, x0 + 3, y0 + 5, dpr)), colourName(lower));
            QCOMPARE(colourName(at(image, x0, y0 + 3, dpr)), colourName(leftSide));
            QCOMPARE(colourName(at(image, x0 + 5, y0 + 3, dpr)), colourName(rightSide));
        }
    }
    if (dpr == 1.0) {
        int painted = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) painted += image.pixel(x, y) != kWhite;
        QCOMPARE(painted, 5 * 36);
    }
}

void PicturesTest::buttonFace_data() {
    QTest::addColumn<int>("glyph");
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("dpr");
    const char* names[] = {"up", "left", "right", "down", "fix"};
    for (int g = 0; g < 5; ++g)
        for (const int size : {32, 16})
            for (const qreal dpr : {1.0, 1.5, 2.0})
                QTest::addRow("%s %d @%g", names[g], size, dpr) << g << size << dpr;
}

void PicturesTest::buttonFace() {
    QFETCH(int, glyph);
    QFETCH(int, size);
    QFETCH(qreal, dpr);
    const QPixmap pixmap =
        vuxa::pictures::buttonPicture(static_cast<ButtonGlyph>(glyph), size, dpr);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    const QImage image = pixels(pixmap);
    const int n = image.width();
    QCOMPARE(n, qRound(size * dpr));
    expectOnlyColours(image, {kTransparent, kBlack, kWhite, kGrey, kLightGrey});

    for (const QPoint corner :
         {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    const int last = size - 1;
    const int mid = size / 2;
    // Black rim, white bevel inside it at the top and left, dark grey at the bottom and right.
    QCOMPARE(colourName(at(image, mid, 0, dpr)), colourName(kBlack));
    QCOMPARE(colourName(at(image, 0, mid, dpr)), colourName(kBlack));
    QCOMPARE(colourName(at(image, last, mid, dpr)), colourName(kBlack));
    QCOMPARE(colourName(at(image, mid, last, dpr)), colourName(kBlack));
    QCOMPARE(colourName(at(image, mid, 1, dpr)), colourName(kWhite));
    QCOMPARE(colourName(at(image, 1, mid, dpr)), colourName(kWhite));
    QCOMPARE(colourName(at(image, last - 1, mid, dpr)), colourName(kGrey));
    QCOMPARE(colourName(at(image, mid, last - 1, dpr)), colourName(kGrey));
    QCOMPARE(colourName(at(image, 3, 3, dpr)), colourName(kLightGrey));
}

void PicturesTest::buttonGlyphs_data() {
    QTest::addColumn<int>("glyph");
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("dpr");
    const char* names[] = {"up", "left", "right", "down"};
    for (int g = 0; g < 4; ++g)
        for (const int size : {32, 16})
            for (const qreal dpr : {1.0, 1.5, 2.0})
                QTest::addRow("%s %d @%g", names[g], size, dpr) << g << size << dpr;
}

// A triangle is narrow at its tip: count the black pixels of the glyph row by row (or column by
// column) from the tip's side and from the base's side.
void PicturesTest::buttonGlyphs() {
    QFETCH(int, glyph);
    QFETCH(int, size);
    QFETCH(qreal, dpr);
    const QImage image =
        pixels(vuxa::pictures::buttonPicture(static_cast<ButtonGlyph>(glyph), size, dpr));
    const int n = image.width();
    const int inset = qRound(3 * dpr);
    const bool vertical = glyph == int(ButtonGlyph::Up) || glyph == int(ButtonGlyph::Down);
    QList<int> lines(n, 0);
    for (int y = inset; y < n - inset; ++y)
        for (int x = inset; x < n - inset; ++x)
            if (image.pixel(x, y) == kBlack)
                ++lines[vertical ? y : x];
    int first = 0;
    while (first < n && lines[first] == 0) ++first;
    int lastLine = n - 1;
    while (lastLine >= 0 && lines[lastLine] == 0) --lastLine;
    QVERIFY2(first < lastLine, "no glyph drawn");
    const bool tipFirst = glyph == int(ButtonGlyph::Up) || glyph == int(ButtonGlyph::Left);
    const int tip = tipFirst ? lines[first] : lines[lastLine];
    const int base = tipFirst ? lines[lastLine] : lines[first];
    QVERIFY2(tip * 3 < base, qPrintable(QStringLiteral("tip %1, base %2").arg(tip).arg(base)));
    // The engraving: white runs along the glyph as well as black.
    int white = 0;
    for (int y = inset; y < n - inset; ++y)
        for (int x = inset; x < n - inset; ++x) white += image.pixel(x, y) == kWhite;
    QVERIFY(white > 0);
}

void PicturesTest::iconsDrawAtAskedSize() {
    const QIcon fix = vuxa::pictures::buttonIcon(ButtonGlyph::Fix);
    QVERIFY(!fix.isNull());
    for (const int size : {16, 32}) {
        for (const qreal dpr : {1.0, 2.0}) {
            const QPixmap pixmap = fix.pixmap(QSize(size, size), dpr);
            QCOMPARE(pixmap.size(), QSize(size, size) * dpr);
            QCOMPARE(pixmap.devicePixelRatio(), dpr);
            QCOMPARE(pixels(pixmap),
                     pixels(vuxa::pictures::buttonPicture(ButtonGlyph::Fix, size, dpr)));
        }
    }
    const QIcon app = vuxa::pictures::appIcon();
    QVERIFY(app.availableSizes().contains(QSize(32, 32)));
    QVERIFY(app.availableSizes().contains(QSize(256, 256)));
    QCOMPARE(app.pixmap(QSize(256, 256)).size(), QSize(256, 256));
    QCOMPARE(pixels(app.pixmap(QSize(32, 32), 2.0)), pixels(vuxa::pictures::appIconPicture(32, 2)));
}

void PicturesTest::appIcon_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("32 @1") << 32 << 1.0;
    QTest::newRow("32 @1.5") << 32 << 1.5;
    QTest::newRow("32 @2") << 32 << 2.0;
    QTest::newRow("256 @1") << 256 << 1.0;
}

void PicturesTest::appIcon() {
    QFETCH(int, size);
    QFETCH(qreal, dpr);
    const QImage image = pixels(vuxa::pictures::appIconPicture(size, dpr));
    const qreal k = size / 32.0;
    // Green T in the middle, white ground between the bars, grey on the bars.
    QCOMPARE(colourName(at(image, 16 * k, 16 * k, dpr)), colourName(kGreen));
    QCOMPARE(colourName(at(image, 16 * k, 30 * k, dpr)), colourName(kWhite));
    QCOMPARE(colourName(at(image, 30 * k, 16 * k, dpr)), colourName(kWhite));
    const QRgb bar = at(image, 27 * k, 27 * k, dpr);
    QVERIFY2(qRed(bar) == qGreen(bar) && qGreen(bar) == qBlue(bar) && qRed(bar) < 240,
             qPrintable(colourName(bar)));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) QCOMPARE(qAlpha(image.pixel(x, y)), 255);
}

void PicturesTest::builtInPhoto() {
    const vuxa::qt::QtToolkit toolkit;
    const QImage photo = toolkit.picture(vuxa::kBuiltInPhoto);
    QVERIFY(!photo.isNull());
    QCOMPARE(photo.size(), QSize(320, 240));
    QVERIFY(!photo.hasAlphaChannel());
    // A soft pink ground with white blossoms on it.
    qint64 red = 0, green = 0, blue = 0;
    int white = 0;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb p = photo.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            white += qRed(p) > 245 && qGreen(p) > 240 && qBlue(p) > 240;
        }
    }
    const qint64 count = qint64(photo.width()) * photo.height();
    QVERIFY(red / count > 220);
    QVERIFY(red > green && red > blue);
    QVERIFY2(white > count / 50, qPrintable(QString::number(white)));
}

// Loaded pictures make room for newer ones; the built-in photo stays, since cells placed before
// a picture was loaded still show it.
void PicturesTest::builtInPhotoOutlivesLoadedPictures() {
    QTemporaryDir dir;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = dir.filePath(QStringLiteral("blue.png"));
    QVERIFY(picture.save(path));
    vuxa::qt::QtToolkit toolkit;
    vuxa::PictureLoad last;
    for (int i = 0; i < 6; ++i) {
        last = toolkit.loadPicture(path.toStdString());
        QVERIFY(last);
    }
    QCOMPARE(toolkit.picture(*last).size(), QSize(8, 6));
    QCOMPARE(toolkit.picture(vuxa::kBuiltInPhoto).size(), QSize(320, 240));
}

// Every window carries the application icon. On X11 each size the icon lists is drawn and sent
// to the server for each window as it is created, so it lists the designed 16 and 32 only.
void PicturesTest::windowIconAtTheDesignedSizes() {
    vuxa::qt::setUpApplication();
    const QIcon icon = QGuiApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    for (const int size : {16, 32}) {
        QCOMPARE(pixels(icon.pixmap(QSize(size, size))),
                 pixels(vuxa::pictures::appIconPicture(size, 1)));
    }
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
