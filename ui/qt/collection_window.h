#pragma once

#include <QFutureWatcher>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stop_token>

#include "core/board.h"
#include "ui/collection.h"
#include "ui/qt/collection_boards.h"
#include "ui/qt/collection_model.h"

class QCheckBox;
class QLabel;
class QListView;
class QPushButton;

namespace vuxa::qt {

// The chosen class large, with its images small under it (four on a rectangle, eight on the
// square), two by two as the symmetries move them (its mirrors beside and below, the half turn
// across; the square's transposes in a second square beside the first): those the register
// holds in colour, the others faded. Choosing an image shows it large. An unfound class shows
// only outlines unless unfound ones may be seen, and then faded.
class SolutionView final : public QWidget {
    Q_OBJECT
public:
    // Cells of the large board and of the chips at the designed size; the view is built at the
    // player's size.
    static constexpr int kCell = 26;
    static constexpr int kChipCell = 8;
    // The widest the large board is drawn, and the narrowest a chip is, at the designed size.
    static constexpr int kLargeWidth = 12 * kCell;
    static constexpr int kMinChipWidth = 70;

    explicit SolutionView(const Board& board = kStandardBoard, QWidget* parent = nullptr);

    void setClass(const Solutions* solutions, int classNumber, std::uint8_t images,
                  bool showUnfound);
    int classNumber() const { return classNumber_; }
    // The image drawn large: the first registered one until another is chosen.
    int shownImage() const { return shownImage_; }
    void showImage(int image);
    BoardLook lookOf(int image) const;
    BoardPicture* board() const { return board_; }
    // How many images a class has: the board's symmetries.
    int imageCount() const { return imageCount_; }
    ImageChip* chip(int image) const { return chips_[static_cast<std::size_t>(image)]; }

private:
    void showState();
    // What a screen reader says of image k of the chosen class: `form` with the class number,
    // the image's name and whether the register holds it.
    QString describe(int image, const char* form) const;

    std::span<ImageChip* const> chips() const {
        return std::span(chips_).first(static_cast<std::size_t>(imageCount_));
    }

    Board shape_;
    int imageCount_;
    BoardPicture* board_ = nullptr;
    std::array<ImageChip*, Board::kMaxSymmetries> chips_{};
    const Solutions* solutions_ = nullptr;
    int classNumber_ = 0;
    std::uint8_t images_ = 0;
    bool showUnfound_ = false;
    int shownImage_ = 0;
};

// "解の一覧": how much of a board's puzzle its register holds, every class as a small board, the
// chosen one large. The register is read off the GUI thread, so a long one never freezes the
// window, and so is the solutions table built when it is not there yet. It is built at the
// player's size and keeps it: a new size builds a new window.
class CollectionWindow final : public QWidget {
    Q_OBJECT
public:
    // The collection of a board's tilings, read from that board's register.
    explicit CollectionWindow(std::filesystem::path registerFile,
                              const Board& board = kStandardBoard, QWidget* parent = nullptr);
    ~CollectionWindow() override;

    // Reads the register again, e.g. after a new tiling was registered.
    void refresh();
    // True while the table is being built or the register read.
    bool loading() const { return loading_; }
    const Board& board() const { return board_; }

    QLabel* heading() const { return heading_; }
    QLabel* unreadable() const { return unreadable_; }
    QCheckBox* showUnfound() const { return showUnfound_; }
    QListView* grid() const { return grid_; }
    CollectionModel* model() const { return model_; }
    SolutionView* solutionView() const { return view_; }
    QLabel* chosenNumber() const { return chosenNumber_; }
    QLabel* chosenImages() const { return chosenImages_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Escape that no control took closes the window, as it closes the game's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readDone();
    void apply(const Collection& collection);
    void showChosen();

    std::filesystem::path file_;
    Board board_;
    QLabel* heading_ = nullptr;
    QLabel* unreadable_ = nullptr;
    QCheckBox* showUnfound_ = nullptr;
    QListView* grid_ = nullptr;
    CollectionModel* model_ = nullptr;
    SolutionView* view_ = nullptr;
    QLabel* chosenNumber_ = nullptr;
    QLabel* chosenImages_ = nullptr;
    QPushButton* close_ = nullptr;
    bool loading_ = false;
    bool chooseFirstFound_ = false;
    // Stops the read in flight; each read has its own.
    std::stop_source stop_;
    QFutureWatcher<CollectionRead> read_;
};

}  // namespace vuxa::qt
