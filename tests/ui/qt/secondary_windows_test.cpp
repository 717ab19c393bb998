#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>

#include "tests/ui/qt/test_zoom.h"
#include "ui/help_text.h"
#include "ui/qt/fonts.h"
#include "ui/qt/secondary_windows.h"

using vuxa::qt::FrmGaid;
using vuxa::qt::FrmKeys;
using vuxa::qt::FrmStartup;
using vuxa::qt::FrmSucor;
using vuxa::qt::FrmVersion;
using vuxa::qt::px;
using vuxa::qt::test::scaled;

namespace {

const QColor kIconColour(255, 0, 255);
const QColor kWhite(255, 255, 255);
const QString kHeader = QStringLiteral("順位   名  前          スコア   日付  時間");

// A designed place in twips at the run's size.
QRect twips(int left, int top, int width, int height) {
    return scaled(QRect(px(left), px(top), px(width), px(height)));
}

std::unique_ptr<QWidget> makeWindow(const QString& name) {
    if (name == QLatin1String("startup")) {
        return std::make_unique<FrmStartup>();
    }
    if (name == QLatin1String("gaid")) {
        return std::make_unique<FrmGaid>();
    }
    if (name == QLatin1String("version")) {
        return std::make_unique<FrmVersion>();
    }
    return std::make_unique<FrmSucor>();
}

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QStringList helpLines() {
    QString text = fromUtf8(vuxa::help::text());
    text.chop(2);  // the final line break
    return text.split(QStringLiteral("\r\n"));
}

// A score row as the score table builds it: rank, two blanks, the name padded to 20 bytes of
// its Shift-JIS form, the time field, date and time of day.
QString scoreRow(int rank, const QString& name, int nameBytes, int seconds) {
    return QStringLiteral("%1  ").arg(rank, 3) + name + QString(20 - nameBytes, u' ') +
           QStringLiteral(" %1 240315 1425").arg(seconds, 4);
}

QStringList fullScoreList() {
    QStringList rows{kHeader};
    for (int rank = 1; rank <= 10; ++rank) {
        rows << scoreRow(rank, QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ"), 20, rank * 100);
    }
    return rows;
}

bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Keys go where the keyboard focus is, as they would for the player.
QWidget* keyTarget(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window;
}

}  // namespace

class SecondaryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // One colour, as large as its box at the run's size: a pixmap icon is never scaled up.
        QPixmap icon(scaled(QSize(32, 32)));
        icon.fill(kIconColour);
        QApplication::setWindowIcon(QIcon(icon));
        // The windows are built at the size current when each is made.
        vuxa::qt::setZoom(vuxa::qt::test::zoomFactor());
    }

    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("startup") << "startup"
                                 << "Startup" << scaled(QSize(px(3780), px(2085))) << false;
        QTest::newRow("gaid") << "gaid"
                              << "ゲームの遊び方" << scaled(QSize(px(8115), px(5400))) << true;
        QTest::newRow("version") << "version"
                                 << "ﾊﾞｰｼﾞｮﾝ情報" << scaled(QSize(px(5370), px(2460))) << false;
        QTest::newRow("sucor") << "sucor"
                               << "スコア表示" << scaled(QSize(px(5370), px(3615))) << false;
    }

    void windows() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, inner);
        QFETCH(bool, resizable);
        const auto w = makeWindow(window);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->size(), inner);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        const bool minMax = (w->windowFlags() & Qt::WindowMinMaxButtonsHint) != 0;
        QCOMPARE(minMax, resizable);
        QCOMPARE(w->minimumSize() == w->maximumSize(), !resizable);
        if (resizable) {
            // The controls keep their places.
            QList<QRect> before;
            for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                before << child->geometry();
            }
            w->resize(inner + QSize(200, 100));
            QCOMPARE(w->size(), inner + QSize(200, 100));
            QList<QRect> after;
            for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                after << child->geometry();
            }
            QCOMPARE(after, before);
        }
    }

    void controls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");   // empty: not a captioned control
        QTest::addColumn<int>("pixelSize");  // 0: the toolkit's default font
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");  // invalid: the palette's own
        const QColor none;
        const QColor red(255, 0, 0);
        const QString close = QStringLiteral("閉じる");
        auto row = [](const char* window, const char* control) -> QTestData& {
            return QTest::addRow("%s %s", window, control) << window << control;
        };
        row("startup", "Label1") << twips(825, 330, 2280, 330) << "Vuxa_Quintet" << scaled(21)
                                 << true << true << red;
        row("startup", "Label2") << twips(1110, 945, 1650, 255) << "準備中です！" << scaled(16)
                                 << true << true << none;
        row("startup", "Label3") << twips(390, 1440, 3180, 270) << "しばらくお待ちください"
                                 << scaled(16) << true << true << none;
        row("gaid", "Text1") << twips(180, 60, 7755, 4215) << "" << scaled(13) << false << false
                             << none;
        row("gaid", "ComClose") << twips(3420, 4620, 1275, 495) << close << 0 << false << false
                                << none;
        // The picture box sizes itself to the 32 px icon.
        row("version", "picIcon") << scaled(QRect(px(240), px(240), 32, 32)) << "" << 0 << false
                                  << false << none;
        row("version", "lblTitle") << twips(1140, 300, 3885, 480) << "ＶＵＸＡ＿Ｑｕｉｎｔｅｔ"
                                   << scaled(21) << true << true << red;
        row("version", "Line1") << scaled(QRect(0, px(1140), px(5370), 2)) << "" << 0 << false
                                << false << none;
        row("version", "lblVersion") << twips(1320, 1440, 2205, 225) << "Version  1.02"
                                     << scaled(16) << true << false << none;
        row("version", "lblDisclaimer")
            << twips(1260, 1860, 2190, 345) << fromUtf8(vuxa::help::kDisclaimer) << scaled(16)
            << true << true << QColor(0, 0, 0);
        row("version", "cmdClose")
            << twips(4020, 1620, 1125, 465) << close << 0 << false << false << none;
        row("sucor", "List1") << twips(60, 120, 5235, 2700) << "" << scaled(16) << false << false
                              << none;
        row("sucor", "ComClose") << twips(2160, 3000, 1035, 435) << close << 0 << false << false
                                 << none;
    }

    void controls() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        const auto w = makeWindow(window);
        auto* c = w->findChild<QWidget*>(control);
        QVERIFY(c);
        QCOMPARE(c->parentWidget(), w.get());
        QCOMPARE(c->geometry(), place);
        if (!text.isEmpty()) {
            QCOMPARE(c->property("text").toString(), text);
        }
        if (pixelSize != 0) {
            QCOMPARE(c->fontInfo().family(), QStringLiteral("IPAGothic"));
            QCOMPARE(c->fontInfo().pixelSize(), pixelSize);
            QCOMPARE(c->fontInfo().bold(), bold);
            QCOMPARE(c->fontInfo().italic(), italic);
        }
        if (colour.isValid()) {
            QCOMPARE(c->palette().color(QPalette::WindowText), colour);
        }
        if (qobject_cast<QLabel*>(c)) {
            // One line that is not cut off at the right.
            QVERIFY2(c->fontMetrics().boundingRect(text).right() < place.width(),
                     qPrintable(QString::number(c->fontMetrics().boundingRect(text).right())));
        }
        if (control != QLatin1String("Line1")) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c);
            QVERIFY(accessible);
            QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
        }
    }

    // Every character of the texts has a glyph (no boxes); the fixed-pitch texts have it in
    // IPAGothic itself, since a fallback font would break the columns.
    void glyphs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ownFont");
        QTest::newRow("help") << "gaid"
                              << "Text1" << fromUtf8(vuxa::help::text()).simplified() << true;
        QTest::newRow("score header") << "sucor"
                                      << "List1" << kHeader << true;
        QTest::newRow("splash") << "startup"
                                << "Label3"
                                << "しばらくお待ちください" << true;
        QTest::newRow("splash 2") << "startup"
                                  << "Label2"
                                  << "準備中です！" << true;
        QTest::newRow("title") << "version"
                               << "lblTitle"
                               << "ＶＵＸＡ＿Ｑｕｉｎｔｅｔ" << true;
        QTest::newRow("notice") << "version"
                                << "lblDisclaimer" << fromUtf8(vuxa::help::kDisclaimer) << true;
        QTest::newRow("close") << "version"
                               << "cmdClose"
                               << "閉じる" << false;
    }

    void glyphs() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(bool, ownFont);
        QVERIFY(!text.isEmpty() && !text.contains(u'\n'));
        const auto w = makeWindow(window);
        const QFont font = w->findChild<QWidget*>(control)->font();
        const QRawFont raw = QRawFont::fromFont(font);
        const QFontMetrics metrics(font);
        for (const char32_t ch : text.toUcs4()) {
            const bool found = ownFont ? raw.supportsCharacter(ch) : metrics.inFontUcs4(ch);
            QVERIFY2(found, qPrintable(QString::fromUcs4(&ch, 1)));
        }
    }

    void helpLine_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        const QString ideographic4(4, QChar(0x3000));
        QTest::newRow("first") << 0
                               << QString(10, u' ') +
                                      "／／／／  ＶＵＸＡ＿Ｑｕｉｎｔｅｔ の遊びかた  ／／／／";
        QTest::newRow("blank") << 1 << "";
        QTest::newRow("7") << 2 << QString(7, u' ') + "☆はじめに";
        QTest::newRow("blank twice") << 6 << "";
        QTest::newRow("after blank twice") << 7 << QString(7, u' ') + "◆遊び方";
        QTest::newRow("11") << 9
                            << QString(11, u' ') + "このピースを全て、上部の枠内に収めて下さい。";
        QTest::newRow("ideographic and blank")
            << 25 << ideographic4 + " ①移動はピースの一部を左ボタンでドラッグしてください。";
        QTest::newRow("6") << 47 << QString(6, u' ') + "◇背景画の読込み";
        QTest::newRow("ascii in line")
            << 48 << ideographic4 + "背景画はお手持ちの絵（BMP/JPG）を呼び出して下さい。";
        QTest::newRow("last") << 50 << ideographic4 + "長方形の絵を選んで下さい。";
    }

    void helpLine() {
        QFETCH(int, line);
        QFETCH(QString, expected);
        QCOMPARE(helpLines().value(line), expected);
    }

    void helpTextEndsEveryLineWithCrLf() {
        const QString text = fromUtf8(vuxa::help::text());
        QVERIFY(text.endsWith(QStringLiteral("長方形の絵を選んで下さい。\r\n")));
        QCOMPARE(text.count(QStringLiteral("\r\n")), 51);
        QCOMPARE(text.count(u'\n'), 51);
        QCOMPARE(text.count(u'\r'), 51);
        QCOMPARE(helpLines().size(), 51);
    }

    void helpBoxShowsTheTextReadOnlyButSelectable() {
        FrmGaid window;
        QVERIFY(showActive(&window));
        auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        QVERIFY(box);
        const QString shown = helpLines().join(u'\n') + u'\n';
        QCOMPARE(box->toPlainText(), shown);
        QVERIFY(box->verticalScrollBar()->maximum() > 0);

        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->textCursor().selectedText().size(), shown.size());
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), shown);
        QTest::keyClicks(box, QStringLiteral("x"));
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), shown);

        // The keyboard selects too.
        box->moveCursor(QTextCursor::Start);
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(box->textCursor().selectedText(), helpLines().first() + QChar::ParagraphSeparator);
    }

    // Indents of ideographic blanks and of ASCII blanks of the same width end at the same x, and
    // no line is wrapped.
    void helpIndentsLineUp() {
        FrmGaid window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        QTextDocument* document = box->document();
        auto indentEnd = [&](int line, int indent) {
            const QTextBlock block = document->findBlockByNumber(line);
            document->documentLayout()->blockBoundingRect(block);  // lays the block out
            return block.layout()->lineAt(0).cursorToX(indent);
        };
        // 9 blanks ("①左右上下…") and 4 ideographic blanks and a blank ("①移動は…"), then
        // one double-byte character further.
        QCOMPARE(indentEnd(25, 5), indentEnd(20, 9));
        QCOMPARE(indentEnd(25, 6), indentEnd(20, 10));
        // 8 blanks ("ピースの形が…") and 4 ideographic blanks ("背景画は…").
        QCOMPARE(indentEnd(48, 4), indentEnd(43, 8));
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            document->documentLayout()->blockBoundingRect(block);
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
    }

    void closing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("clicks");
        for (const auto& [window, button] :
             {std::pair{"gaid", "ComClose"}, std::pair{"version", "cmdClose"},
              std::pair{"sucor", "ComClose"}}) {
            QTest::addRow("%s escape", window) << window << button << "escape" << 0;
            QTest::addRow("%s enter", window) << window << button << "enter" << 1;
            QTest::addRow("%s button", window) << window << button << "button" << 1;
            QTest::addRow("%s close box", window) << window << button << "close box" << 0;
        }
    }

    // Each way closes the window; none deletes it (the opener decides that).
    void closing() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, how);
        QFETCH(int, clicks);
        const auto w = makeWindow(window);
        auto* close = w->findChild<QPushButton*>(button);
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("閉じる"));
        QVERIFY(close->isDefault());
        QSignalSpy clicked(close, &QPushButton::clicked);
        QVERIFY(showActive(w.get()));
        if (auto* text = w->findChild<QPlainTextEdit*>()) {
            text->setFocus();  // Enter in the text box still goes to the default button
        }
        QWidget* target = keyTarget(w.get());
        if (how == QLatin1String("escape")) {
            QTest::keyClick(target, Qt::Key_Escape);
        } else if (how == QLatin1String("enter")) {
            QTest::keyClick(target, Qt::Key_Return);
        } else if (how == QLatin1String("button")) {
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            QVERIFY(w->close());
        }
        QVERIFY(!w->isVisible());
        QCOMPARE(clicked.count(), clicks);
    }

    void closingDeletesWhenTheOpenerAsks() {
        for (const char* name : {"gaid", "version", "sucor"}) {
            QPointer<QWidget> w = makeWindow(QString::fromLatin1(name)).release();
            w->setAttribute(Qt::WA_DeleteOnClose);
            QVERIFY(showActive(w));
            QTest::keyClick(keyTarget(w), Qt::Key_Escape);
            QTRY_VERIFY2(w.isNull(), name);
        }
    }

    // Names padded by byte count put every column under its heading.
    void scoreColumnsLineUp() {
        FrmSucor window;
        const QStringList rows{
            kHeader,
            scoreRow(1, QStringLiteral("山田太郎"), 8, 37),
            scoreRow(2, QStringLiteral("abc"), 3, 74),
            scoreRow(3, QStringLiteral("ＡＢＣ12"), 8, 111),
            scoreRow(4, QStringLiteral("ﾃｽﾄ"), 3, 148),  // half-width katakana: single-byte
            scoreRow(10, QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ"), 20, 3600),
        };
        window.setRows(rows);
        QListWidget* list = window.list();
        QCOMPARE(list->count(), rows.size());
        const QFontMetricsF metrics(list->font());
        // "時間" and the time of day are the last column, 38 single-byte widths in.
        const qreal lastColumn = metrics.horizontalAdvance(kHeader.chopped(2));
        QCOMPARE(lastColumn, 38 * metrics.horizontalAdvance(u' '));
        QCOMPARE(metrics.horizontalAdvance(QChar(0x3000)), 2 * metrics.horizontalAdvance(u' '));
        for (int i = 1; i < list->count(); ++i) {
            const QString row = list->item(i)->text();
            QCOMPARE(row, rows[i]);
            QCOMPARE(metrics.horizontalAdvance(row.chopped(4)), lastColumn);
            QCOMPARE(metrics.horizontalAdvance(row), metrics.horizontalAdvance(kHeader));
        }
    }

    void scoreListShowsHeaderAndTenRowsWhole() {
        FrmSucor window;
        window.setRows(fullScoreList());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = window.list();
        list->doItemsLayout();
        QCOMPARE(list->count(), 11);
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QVERIFY(list->visualItemRect(list->item(10)).bottom() < list->viewport()->height());

        window.setRows({kHeader});  // refilling replaces the lines
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), kHeader);
    }

    void versionWindowPaintsIconAndEtchedLine() {
        FrmVersion window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        const QRect icon = window.findChild<QWidget*>(QStringLiteral("picIcon"))->geometry();
        QCOMPARE(image.pixelColor(icon.topLeft()), kIconColour);
        QCOMPARE(image.pixelColor(icon.bottomRight()), kIconColour);
        const QColor background(192, 192, 192);
        QCOMPARE(image.pixelColor(icon.topLeft() - QPoint(1, 1)), background);
        // Each of the pair's two rows as many pixels thick as a designed pixel is at the size.
        const int top = scaled(px(1140));
        const int white = top + scaled(1);
        const int end = top + scaled(2);
        for (const int x : {0, window.width() / 2, window.width() - 1}) {
            QCOMPARE(image.pixelColor(x, top - 1), background);
            for (int y = top; y < end; ++y) {
                QCOMPARE(image.pixelColor(x, y), y < white ? QColor(128, 128, 128) : kWhite);
            }
            QCOMPARE(image.pixelColor(x, end), background);
        }
    }

    // Every key with what it does, each text whole, in a window sized to them.
    void keysWindowListsEveryKeyWhole() {
        FrmKeys window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("キー操作"));
        QVERIFY(window.minimumSize() == window.maximumSize());
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            texts << label->text();
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY(window.rect().contains(label->geometry()));
        }
        for (const char* expected : {"↑ ↓ ← →",
                                     "ピースの移動",
                                     "．（ピリオド）または PageDown",
                                     "ピースの９０度回転",
                                     "，（コンマ）または PageUp",
                                     "ピースの裏返し",
                                     "マウスのホイール（盤またはピースガイドの上）",
                                     "上でピースの９０度回転、下で逆回転",
                                     "Enter または Space",
                                     "決定（ピースを固定）",
                                     "Space（ボタンにフォーカスがあるとき）",
                                     "そのボタンを押す",
                                     "F I L N P T U V W X Y Z",
                                     "ピースの選択",
                                     "置いてあるピースの文字",
                                     "そのピースを外す",
                                     "F2",
                                     "スタート",
                                     "Ctrl+Z",
                                     "元に戻す",
                                     "Ctrl+Shift+Z または Ctrl+Y",
                                     "やり直す",
                                     "Pause または Ctrl+P",
                                     "一時停止（もう一度押すと再開）",
                                     "Ctrl++ / Ctrl+-",
                                     "表示を大きく／小さく",
                                     "Ctrl+0",
                                     "表示の大きさを 100% に戻す",
                                     "F5",
                                     "読み上げ：カーソルのピースと場所",
                                     "F9",
                                     "読み上げ：経過時間"}) {
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        }
        auto* close = window.findChild<QPushButton*>(QStringLiteral("ComClose"));
        QVERIFY(window.rect().contains(close->geometry()));
        close->click();
        QVERIFY(!window.isVisible());
    }

    // Run last: the windows' fonts must not depend on it.
    void substitutesMapTheWindowsFonts() {
        vuxa::qt::installFontSubstitutes();
        QCOMPARE(QFontInfo(QFont(QStringLiteral("ＭＳ ゴシック"))).family(),
                 QStringLiteral("IPAGothic"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family(),
                 QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(vuxa::qt::msPGothic(12)).family(), QStringLiteral("IPAPGothic"));
        // Where the MS fonts are not installed the fonts do not name them: a family that is not
        // there goes through fontconfig's fallback sort on every new font.
        if (!QFontDatabase::families().contains(QStringLiteral("ＭＳ ゴシック"))) {
            QCOMPARE(vuxa::qt::msGothic(12, true, true).families(),
                     QStringList{QStringLiteral("IPAGothic")});
            QCOMPARE(vuxa::qt::msPGothic(9).families(), QStringList{QStringLiteral("IPAPGothic")});
        }
    }
};

QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
