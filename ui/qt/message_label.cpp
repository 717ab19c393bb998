#include "ui/qt/message_label.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace vuxa::qt {
namespace {

constexpr QChar kWordJoiner(0x2060);

// What may not begin a line in Japanese: closing brackets and quotes, stops and the marks that
// lean on the letter before them, the small kana and "ん".
bool cannotBeginALine(QChar c) {
    static const QString kNoStart = QStringLiteral(
        "）〕］｝〉》」』】〙〗〟’”｠»)]}"
        "、。，．・：；？！‼⁇⁈⁉,.:;?!…‥"
        "ーｰゝゞヽヾ々〻゛゜"
        "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ"
        "んンﾝ");
    return kNoStart.contains(c);
}

// What may not end one: the opening brackets and quotes.
bool cannotEndALine(QChar c) {
    static const QString kNoEnd = QStringLiteral("（〔［｛〈《「『【〘〖〝‘“｟«([{");
    return kNoEnd.contains(c);
}

}  // namespace

QString MessageLabel::joined(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i > 0 && cannotBeginALine(c) && !text[i - 1].isSpace() && out.back() != kWordJoiner) {
            out += kWordJoiner;
        }
        out += c;
        if (i + 1 < text.size() && cannotEndALine(c) && !text[i + 1].isSpace()) {
            out += kWordJoiner;
        }
    }
    return out;
}

QRect MessageLabel::textRect() const {
    // As QLabel places its text: inside the frame and the margin, and, framed without an indent
    // of its own, half an "x" in from the left.
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0) {
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    }
    if (indent > 0) {
        r.setLeft(r.left() + indent);
    }
    return r;
}

void MessageLabel::layOut(QTextLayout& layout) const {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setFont(font());
    const qreal width = textRect().width();
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = qCeil(height + leading);  // each line on whole pixels, as QPainter sets them
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

QStringList MessageLabel::lines() const {
    const QString text = joined(this->text());
    QTextLayout layout(text);
    layOut(layout);
    QStringList out;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        out << text.mid(line.textStart(), line.textLength()).remove(kWordJoiner);
    }
    return out;
}

void MessageLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the frame; the text is drawn here
    if (text().isEmpty()) {
        return;
    }
    QTextLayout layout(joined(text()));
    layOut(layout);
    QPainter p(this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect r = textRect();
    p.setClipRect(r);
    layout.draw(&p, r.topLeft());
}

void MessageLabel::showMessage(const QString& text) {
    if (text == this->text()) {
        return;
    }
    told_.clear();
    shownWith_.clear();
    setText(text);
}

void MessageLabel::written(const QString& text) {
    // The writes that led up to the window's opening were told by its show.
    if (text == shownWith_) {
        return;
    }
    shownWith_.clear();
    message_ = text;
}

void MessageLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    shownWith_ = text();
}

void MessageLabel::announce(const QString& phrase) {
    phrases_ << phrase;
}

void MessageLabel::tell() {
    QString now = phrases_.isEmpty() ? message_ : phrases_.join(QLatin1Char(' '));
    // The game's speech saying the line's message, which the line told already with nothing
    // written since (the first message, said once the game's speech catches up with it).
    const bool toldAlready = message_.isEmpty() && now == text() && now == told_;
    phrases_.clear();
    message_.clear();
    if (toldAlready) {
        return;
    }
    // A line not shown yet is told by its own show event, which Qt sends as the window opens.
    if (now.isEmpty() || !isVisible() || !QAccessible::isActive()) {
        return;
    }
    told_ = std::move(now);
    // The name first: a screen reader keeps names it was told, and reads this one on the show.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace vuxa::qt
