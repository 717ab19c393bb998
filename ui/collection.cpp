#include "ui/collection.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "records/data_file.h"
#include "records/patterns.h"

namespace vuxa {

int Collection::classesFound() const {
    int n = 0;
    for (const std::uint8_t mask : images) {
        n += mask != 0 ? 1 : 0;
    }
    return n;
}

int Collection::tilingsFound() const {
    int n = 0;
    for (const std::uint8_t mask : images) {
        n += std::popcount(mask);
    }
    return n;
}

Collection readCollection(const std::filesystem::path& registerFile, const Solutions& solutions,
                          std::stop_token stop) {
    Collection collection;
    collection.classCount = solutions.classCount();
    collection.tilingCount = solutions.tilingCount();
    collection.images.assign(static_cast<std::size_t>(solutions.classCount()), 0);
    EnsureFile(registerFile);
    // One byte over a record, with room for its CR: any longer line is cut to a length that no
    // record has, so a huge line costs nothing and still counts as unreadable.
    LineReader reader(registerFile, kRecordTextLength + 2);
    std::string line;
    while (reader.next(line)) {
        if (stop.stop_requested()) {
            collection.failed = true;
            break;
        }
        ++collection.lines;
        const std::optional<int> tiling = solutions.find(line);
        if (!tiling) {
            ++collection.unreadable;
            continue;
        }
        const TilingName name = solutions.tilingName(*tiling);
        collection.images[static_cast<std::size_t>(name.classNumber - 1)] |=
            static_cast<std::uint8_t>(1u << name.image);
    }
    if (reader.failed()) {
        collection.failed = true;
    }
    if (collection.failed) {
        std::fill(collection.images.begin(), collection.images.end(), std::uint8_t{0});
    }
    return collection;
}

Text collectionHeading(const Collection& collection) {
    if (collection.failed) {
        return msg::kRegisterNotRead;
    }
    return Text(msg::kCollectionHeading)
        .arg(collection.classesFound())
        .arg(collection.classCount)
        .arg(collection.tilingsFound())
        .arg(collection.tilingCount);
}

Text unreadableText(const Collection& collection) {
    // After a failed read the count covers only part of the file.
    if (collection.unreadable == 0 || collection.failed) {
        return {};
    }
    return Text(msg::kUnreadableLines).arg(collection.unreadable);
}

const char* imageName(const Board& board, int image) {
    return kImageNames[static_cast<std::size_t>(board.symmetry(image))];
}

Text foundImagesText(std::uint8_t images) {
    return foundImagesText(images, Board(3, 3));
}

Text foundImagesText(std::uint8_t images, const Board& board) {
    if (images == 0) {
        return msg::kNoImageFound;
    }
    // From the last name back: each joins the names after it, so the list reads in image order.
    std::optional<Text> names;
    for (int k = Board::kMaxSymmetries - 1; k >= 0; --k) {
        if ((images >> k & 1) != 0) {
            const Text name(imageName(board, k));
            names = names ? Text(msg::kImageList).arg(name).arg(*names) : name;
        }
    }
    return Text(msg::kFoundImages).arg(*names);
}

}  // namespace vuxa
