#pragma once

#include <QAbstractListModel>

#include <filesystem>
#include <stop_token>

#include "core/board.h"
#include "ui/collection.h"
#include "ui/qt/collection_boards.h"

namespace vuxa::qt {

// What one read of a register found: the table it read against and the register's classes.
struct CollectionRead {
    const Solutions* solutions = nullptr;
    Collection collection;
};
// Reads a board's register against the board's shared table, building the table first when
// nothing has wanted it yet (about 50 ms): for a worker thread, never the GUI's. A read that
// throws reads as failed; a stop ends it at its next line.
CollectionRead readRegister(const std::filesystem::path& file, const Board& board,
                            std::stop_token stop);

// The table's classes in class order, one row each (row r is class r + 1). Rows appear once the
// solutions table is there.
class CollectionModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ClassNumberRole = Qt::UserRole + 1,
        ImagesRole,  // the mask of registered images
        LookRole,    // BoardLook as an int
        TilingRole,  // the tiling the small board shows
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setSolutions(const Solutions* solutions);
    void setCollection(const Collection& collection);
    void setShowUnfound(bool show);

    const Solutions* solutions() const { return solutions_; }
    const Collection& collection() const { return collection_; }
    bool showUnfound() const { return showUnfound_; }
    BoardLook lookOf(int classNumber) const;
    // A found class shows the first image the player found; any other its representative.
    int shownTiling(int classNumber) const;

private:
    const Solutions* solutions_ = nullptr;
    Collection collection_;
    bool showUnfound_ = false;
};

}  // namespace vuxa::qt
