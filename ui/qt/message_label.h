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
//
// A screen reader hears it as a notification (Qt's factory answers for a QLabel before ours
// would, hence a class of its own; its interface is installAccessibility's). Each new message is
// told once, and so is each phrase of the game's speech while assistive technology listens; a
// step's phrases stand in for its message, which they say. The clock beside it tells nothing.
class MessageLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The line's text as it stands.
    void showMessage(const QString& text);
    // The game wrote the line (a new message, or a refusal again): told with the step.
    void written(const QString& text);
    // A phrase of the game, told with the step in the screen reader's voice.
    void announce(const QString& phrase);
    // What the step had to tell, told now (a name change, then the notification's show event, which
    // a screen reader says); nothing when nothing is waiting or no assistive technology listens.
    void tell();
    // What the line last told while its text stands; empty once the text changed since.
    const QString& told() const { return told_; }

    // The text's lines as the label lays them out at its width and font.
    QStringList lines() const;
    // `text` with a word joiner (U+2060) wherever a line must not break.
    static QString joined(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Lays the joined text out in lines at the label's width, placed as QLabel places its own.
    void layOut(QTextLayout& layout) const;
    QRect textRect() const;

    QStringList phrases_;
    QString message_;    // a new message waiting to be told
    QString shownWith_;  // the text Qt's own show event told, until another is written
    QString told_;
};

}  // namespace vuxa::qt
