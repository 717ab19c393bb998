/*
 * Serves a board's solution classes to list views and reads the register that decides how they
 * look. readRegister yields a table and a collection together; the model takes them through
 * setSolutions and setCollection, in either order. The table alone sets the number of rows, while
 * the collection and the unfound switch set each row's look. data() works out its answers from
 * these members on every call, so a setter only has to store and signal.
 */
#include "ui/qt/collection_model.h"

#include <QCoreApplication>

#include <bit>

#include "solutions/solutions.h"
#include "ui/qt/translation.h"

namespace vuxa::qt {

CollectionRead readRegister(const std::filesystem::path& file, const Board& board,
                            std::stop_token stop) {
    CollectionRead read;
    try {
        read.solutions = &Solutions::shared(board);
        read.collection = readCollection(file, *read.solutions, stop);
    } catch (...) {
        // The table pointer stays set if the throw came after it was assigned, so a register that
        // fails to read can still give the model its rows.
        read.collection = {};
        read.collection.failed = true;
    }
    return read;
}

int CollectionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || solutions_ == nullptr ? 0 : solutions_->classCount();
}

BoardLook CollectionModel::lookOf(int classNumber) const {
    if (collection_.imagesOf(classNumber) != 0) {
        return BoardLook::Coloured;
    }
    return showUnfound_ ? BoardLook::Faded : BoardLook::Outline;
}

int CollectionModel::shownTiling(int classNumber) const {
    const std::uint8_t images = collection_.imagesOf(classNumber);
    // The lowest set bit is the first image: a mask of 0b0110 gives 1. A zero mask would count as
    // 8, past the last bit, so it is handled apart.
    const int image = images != 0 ? std::countr_zero(images) : kIdentity;
    return solutions_ != nullptr ? solutions_->tilingNumber({classNumber, image}) : 0;
}

QVariant CollectionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const int classNumber = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return QString::number(classNumber);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QCoreApplication::translate("vuxa::qt::CollectionWindow", "No. %1：")
                       .arg(classNumber) +
                   shown(
                       solutions_ != nullptr
                           ? foundImagesText(collection_.imagesOf(classNumber), solutions_->board())
                           : foundImagesText(collection_.imagesOf(classNumber)));
        case ClassNumberRole:
            return classNumber;
        case ImagesRole:
            return int{collection_.imagesOf(classNumber)};
        case LookRole:
            return static_cast<int>(lookOf(classNumber));
        case TilingRole:
            return shownTiling(classNumber);
        default:
            return {};
    }
}

void CollectionModel::setSolutions(const Solutions* solutions) {
    beginResetModel();
    solutions_ = solutions;
    endResetModel();
}

void CollectionModel::setCollection(const Collection& collection) {
    collection_ = collection;
    if (rowCount() > 0) {
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

void CollectionModel::setShowUnfound(bool show) {
    if (show == showUnfound_) {
        return;
    }
    showUnfound_ = show;
    if (rowCount() > 0) {
        // Numbers, texts and tilings do not depend on the switch, so only the look is announced.
        emit dataChanged(index(0), index(rowCount() - 1), {LookRole});
    }
}

}  // namespace vuxa::qt
