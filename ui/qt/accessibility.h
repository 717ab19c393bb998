#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

namespace vuxa::qt {

class BoardView;
class GuideView;

// Every interface of the game's own that assistive technology is given instead of Qt's. Run
// once at start-up, before the first window is built: an object's interface is chosen when it
// is first asked for, and kept.
//
// Read-only text boxes (QLineEdit, QPlainTextEdit, QTextEdit) read, select and scroll but offer
// no editing: Qt's own ones write through a locked box. The board frame is a table of its cells,
// each named by what lies there; the guide a group of twelve buttons, one a piece.
void installAccessibility();

// The role a plain widget is read with: Qt reads any QWidget as a client, which a screen reader
// takes for a filler and passes over. Set before anything asks for the widget's interface.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// The board's cells changed as the board shows them (on the board view's repaint path): each
// cell whose name now differs says so, and with the board focused the cursor's cell takes the
// accessible focus. Does nothing while no assistive technology listens.
void boardAccessibilityChanged(BoardView* board);
// The same for the guide's buttons: chosen, lying on the board, paused.
void guideAccessibilityChanged(GuideView* guide);

// The elapsed time in words, as a screen reader should say it ("1分 5秒"; in English without
// the clock box's abbreviations); empty while the clock shows no time.
QString clockInWords(bool shown, int minutes, int seconds);

}  // namespace vuxa::qt
