#pragma once

namespace vuxa::qt {

// Gives every text box that is read-only when assistive technology first asks about it
// (QLineEdit, QPlainTextEdit, QTextEdit) an accessible interface that reads, selects and
// scrolls but offers no editing: Qt's own ones write through a locked box. Run once at start-up,
// before the first window is built.
void installLockedTextAccessibility();

}  // namespace vuxa::qt
