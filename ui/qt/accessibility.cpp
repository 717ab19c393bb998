#include "ui/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

#include "ui/qt/game_accessibility.h"
#include "ui/qt/message_label.h"

namespace vuxa::qt {
namespace {

// A locked text box as assistive technology sees it: a text to read, a cursor and a selection to
// move, and no interface that writes. Qt's own interfaces for these boxes replace the text
// through setText(Value) and the editable-text interface even when the box is read-only.
class LockedText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LockedText(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return value();
        }
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }

    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }

    // -2 stands for the cursor's place.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(at(offset), type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(at(offset), type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(at(offset), type, startOffset, endOffset);
    }

    // The boxes carry no text attributes worth telling.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    virtual QString value() const = 0;
    int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    int clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

class LockedLineEdit : public LockedText {
public:
    explicit LockedLineEdit(QLineEdit* edit) : LockedText(edit) {}

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal) {
            return {};
        }
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            edit()->deselect();
        }
    }

    // QLineEdit keeps its text layout private; this places the characters as it lays out a text
    // that fits (aligned in the contents, two pixels in from each side).
    QRect characterRect(int offset) const override {
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty()) {
            return {};
        }
        QLineEdit* e = edit();
        QStyleOptionFrame option;
        option.initFrom(e);
        option.rect = e->rect();
        option.lineWidth =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        option.state |= QStyle::State_Sunken;
        const QRect area = e->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, e)
                               .marginsRemoved(e->textMargins());
        constexpr int kInnerMargin = 2;
        const QFontMetrics metrics(e->font());
        const int room = area.width() - 2 * kInnerMargin;
        const int used = metrics.horizontalAdvance(e->text());
        int shift = 0;
        if (used <= room) {
            const Qt::Alignment align =
                QStyle::visualAlignment(e->layoutDirection(), e->alignment());
            if (align & Qt::AlignRight) {
                shift = room - used;
            } else if (align & Qt::AlignHCenter) {
                shift = (room - used) / 2;
            }
        }
        const QPoint topLeft(
            area.x() + kInnerMargin + shift + metrics.horizontalAdvance(e->text().left(offset)),
            area.y() + (area.height() - metrics.height() + 1) / 2);
        return QRect(e->mapToGlobal(topLeft),
                     QSize(metrics.horizontalAdvance(ch), metrics.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QString value() const override {
        switch (edit()->echoMode()) {
            case QLineEdit::Normal:
                return edit()->text();
            case QLineEdit::NoEcho:
                return {};
            default:
                return QString(edit()->text().size(), u'*');
        }
    }
};

// QPlainTextEdit and QTextEdit share these members without sharing a base class.
template <typename Edit>
class LockedDocument : public LockedText {
public:
    explicit LockedDocument(Edit* edit) : LockedText(edit) {}

    QAccessible::State state() const override {
        QAccessible::State s = LockedText::state();
        s.multiLine = true;
        return s;
    }

    // The box is its text, read and scrolled through the text interface. Its viewport and the
    // scroll bars' containers are unnamed plain widgets, which a screen reader would list as
    // fillers between the box and its text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) {
            return {};
        }
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamp(startOffset));
        cursor.setPosition(clamp(endOffset), QTextCursor::KeepAnchor);
        return cursor.selectedText()
            .replace(QChar::ParagraphSeparator, u'\n')
            .replace(QChar::LineSeparator, u'\n');
    }
    int characterCount() const override { return edit()->document()->characterCount() - 1; }

    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamp(position));
        edit()->setTextCursor(cursor);
    }

    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) {
            return;
        }
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamp(startOffset));
        cursor.setPosition(clamp(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            QTextCursor cursor = edit()->textCursor();
            cursor.clearSelection();
            edit()->setTextCursor(cursor);
        }
    }

    QRect characterRect(int offset) const override {
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty()) {
            return {};
        }
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamp(offset));
        const QRect place = edit()->cursorRect(cursor);
        cursor.setPosition(clamp(offset + 1));
        const QFontMetrics metrics(cursor.charFormat().font());
        return QRect(edit()->viewport()->mapToGlobal(place.topLeft()),
                     QSize(metrics.horizontalAdvance(ch), place.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setCursorPosition(endIndex);
        edit()->ensureCursorVisible();
        setCursorPosition(startIndex);
        edit()->ensureCursorVisible();
    }

private:
    Edit* edit() const { return static_cast<Edit*>(widget()); }
    QString value() const override { return edit()->toPlainText(); }
};

// Asked once per object, for its class and then each base class in turn; only the exact class
// is taken, so subclasses with interfaces of their own (QTextBrowser) keep them.
QAccessibleInterface* lockedTextFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit")) {
        auto* edit = qobject_cast<QLineEdit*>(object);
        return edit && edit->isReadOnly() ? new LockedLineEdit(edit) : nullptr;
    }
    if (className == QLatin1String("QPlainTextEdit")) {
        auto* edit = qobject_cast<QPlainTextEdit*>(object);
        return edit && edit->isReadOnly() ? new LockedDocument<QPlainTextEdit>(edit) : nullptr;
    }
    if (className == QLatin1String("QTextEdit")) {
        auto* edit = qobject_cast<QTextEdit*>(object);
        return edit && edit->isReadOnly() ? new LockedDocument<QTextEdit>(edit) : nullptr;
    }
    return nullptr;
}

// The role setAccessibleRole gave a plain widget.
constexpr char kRoleProperty[] = "vuxaAccessibleRole";

QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant role = widget->property(kRoleProperty);
    return role.isValid()
               ? new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()))
               : nullptr;
}

// The message line: a notification named by what it last told (else its text, else what it is).
class NotificationLine : public QAccessibleWidget {
public:
    explicit NotificationLine(MessageLabel* line)
        : QAccessibleWidget(line, QAccessible::Notification) {}

    QString text(QAccessible::Text type) const override {
        // What it is names the empty line only: read after every message, it would be noise.
        if (type == QAccessible::Description) {
            return {};
        }
        if (type != QAccessible::Name) {
            return QAccessibleWidget::text(type);
        }
        const auto* line = static_cast<const MessageLabel*>(widget());
        if (!line->told().isEmpty()) {
            return line->told();
        }
        return line->text().isEmpty() ? line->accessibleDescription() : line->text();
    }
};

QAccessibleInterface* messageLineFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("vuxa::qt::MessageLabel")) {
        if (auto* line = qobject_cast<MessageLabel*>(object)) {
            return new NotificationLine(line);
        }
    }
    return nullptr;
}

const char* const kClockMinutes = QT_TRANSLATE_NOOP("vuxa::qt::Accessibility", "%1分 %2秒");
const char* const kClockSeconds = QT_TRANSLATE_NOOP("vuxa::qt::Accessibility", "%1秒");

}  // namespace

void installAccessibility() {
    QAccessible::installFactory(lockedTextFactory);
    QAccessible::installFactory(roleFactory);
    QAccessible::installFactory(gameAccessibilityFactory);
    QAccessible::installFactory(messageLineFactory);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

QString clockInWords(bool shown, int minutes, int seconds) {
    if (!shown) {
        return {};
    }
    if (minutes > 0) {
        return QCoreApplication::translate("vuxa::qt::Accessibility", kClockMinutes)
            .arg(minutes)
            .arg(seconds);
    }
    return QCoreApplication::translate("vuxa::qt::Accessibility", kClockSeconds).arg(seconds);
}

}  // namespace vuxa::qt
