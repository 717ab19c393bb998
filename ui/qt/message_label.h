#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

namespace vuxa::qt {

// LabelMsg, the message line: a label that wraps its text where Japanese lines may break. Qt's
// line breaker takes "ん" and the small kana for letters that may begin a line ("記録されませ" /
// "ん）"); here no line begins with them, with a closing bracket, a stop or a long vowel mark, and
// none ends with an opening bracket, in any message. The label's text stays the message as
// written, which a screen reader reads.
class MessageLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The text's lines as the label lays them out at its width and font.
    QStringList lines() const;
    // `text` with a word joiner (U+2060) wherever a line must not break.
    static QString joined(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the joined text out in lines at the label's width, placed as QLabel places its own.
    void layOut(QTextLayout& layout) const;
    QRect textRect() const;
};

}  // namespace vuxa::qt
