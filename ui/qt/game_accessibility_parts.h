#pragma once

// What the board's table, the editor's grid and the guide's buttons share: children without an
// object of their own, made when first asked for, their cells, and the interface made for each
// view.

#include <QAccessible>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "core/game.h"

namespace vuxa::qt::accessible {

inline QString letter(int piece) {
    return QString(QLatin1Char(kPieceLetters[static_cast<std::size_t>(piece)]));
}

inline bool practice(const Game& game) {
    return game.state().activeMode() == 1;
}

inline void send(QAccessibleInterface* target, QAccessible::Event type) {
    // An event made from an interface with an object reads its id as a child's index: one
    // with an object is told by its object.
    if (QObject* object = target->object()) {
        QAccessibleEvent event(object, type);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleEvent event(target, type);
        QAccessible::updateAccessibility(&event);
    }
}

// The interface made for each view, so that a change reaches the one a screen reader holds and
// none is made only to be told of it. Never destroyed: Qt's cache deletes the last interfaces at
// exit, after the statics have gone.
template <typename Interface>
QHash<const QObject*, Interface*>& made() {
    static auto* const interfaces = new QHash<const QObject*, Interface*>;
    return *interfaces;
}

// Has the interface made for `view`, if any, tell what changed since it last told.
template <typename Interface>
void tellChanges(const QObject* view) {
    if (Interface* interface = made<Interface>().value(view)) {
        interface->update();
    }
}

// Children without an object of their own (cells, guide pictures), made when first asked for.
// Qt's cache owns each once registered; they go with their parent.
class Children {
public:
    Children() = default;
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;
    ~Children() { reset(0); }

    void reset(int count) {
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        ids_.assign(static_cast<std::size_t>(count), 0);
    }
    int count() const { return static_cast<int>(ids_.size()); }

    template <typename Make>
    QAccessibleInterface* at(int index, Make make) {
        if (index < 0 || index >= count()) {
            return nullptr;
        }
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(make());
        }
        return QAccessible::accessibleInterface(id);
    }

private:
    std::vector<QAccessible::Id> ids_;
};

// A child with no object: placed in its parent's window, a leaf.
class Leaf : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        if (!isValid()) {
            QAccessible::State s;
            s.invalid = true;
            return s;
        }
        return liveState();
    }

protected:
    // The state of a valid child.
    virtual QAccessible::State liveState() const = 0;
    static QWindow* windowOf(const QWidget* widget) {
        return widget != nullptr ? widget->window()->windowHandle() : nullptr;
    }
    // A rectangle of a view's widget pixels on the screen.
    static QRect onScreen(const QWidget* widget, const QRectF& area) {
        return area.toAlignedRect().translated(widget->mapToGlobal(QPoint(0, 0)));
    }
};

// A cell of a table of single cells, without headers or a selection: the board's and the
// editor's grid's.
class TableCell : public Leaf, public QAccessibleTableCellInterface {
public:
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
};

// The table of such cells: no caption, no summary, nothing selected or selectable.
class CellTable : public QAccessibleTableInterface {
public:
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
};

}  // namespace vuxa::qt::accessible
