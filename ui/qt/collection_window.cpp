#include "ui/qt/collection_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/pieces.h"
#include "ui/qt/fonts.h"
#include "ui/qt/looks.h"
#include "ui/qt/translation.h"

namespace vuxa::qt {

namespace {

// Twelve hues spread round the wheel at one lightness, so that no two neighbours blur into one
// and the dark letters read on every one.
constexpr std::array<QRgb, kPieceCount> kPieceColours = {
    0xE8776F,  // F coral
    0xF5A55A,  // U orange
    0xF2D35B,  // P gold
    0xA5CF63,  // N lime
    0x5DBE7E,  // X green
    0x4CC2B5,  // V teal
    0x5AADE0,  // I sky
    0x7C8FE3,  // L periwinkle
    0xA880DB,  // Y violet
    0xD97CC6,  // Z orchid
    0xC49A7A,  // W tan
    0x9EADB8,  // T slate
};
// The same twelve for a reader with a colour-vision deficiency: Okabe and Ito's hues in steps of
// lightness, any two apart under each deficiency; a dark one takes a white letter.
struct DistinctColour {
    QRgb colour;
    bool whiteLetter;
};
constexpr std::array<DistinctColour, kPieceCount> kDistinctColours = {{
    {0xC05500, true},   // F vermillion
    {0xCF8F00, false},  // U orange
    {0xF0C566, false},  // P orange, light
    {0xFAF7C6, false},  // N yellow, pale
    {0x006F50, true},   // X bluish green, dark
    {0x003959, true},   // V blue, deep
    {0x56B4E9, false},  // I sky blue
    {0x0072B2, true},   // L blue
    {0x8F5575, true},   // Y reddish purple, dark
    {0xBBE1F6, false},  // Z sky blue, pale
    {0x803800, true},   // W vermillion, deep
    {0xB0B0B0, false},  // T grey
}};
const QColor kPieceLine(58, 58, 58);
const QColor kLetter(32, 32, 32);
const QColor kEmptyFill(247, 247, 247);
const QColor kEmptyLine(176, 176, 176);
const QColor kFoundText(32, 32, 32);
const QColor kUnfoundText(128, 128, 128);
constexpr qreal kFadedOpacity = 0.3;
// Room for the highlight round a chip's board and the focus frame round its caption, at the
// designed size.
constexpr int kChipMargin = 3;
constexpr int kCaptionGap = 3;

qreal deviceRatio(const QPainter& painter) {
    return painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
}

// The piece on each cell, -1 on a left-out one.
using Cover = std::array<int, kMaxBoardCells>;

Cover coverOf(const Solutions& solutions, int tiling) {
    Cover cover;
    cover.fill(-1);
    for (int piece = 0; piece < kPieceCount; ++piece) {
        for (CellSet cells = solutions.cellsOf(tiling, piece); cells != 0; cells &= cells - 1) {
            cover[static_cast<std::size_t>(std::countr_zero(cells))] = piece;
        }
    }
    return cover;
}

// Only which cells are left out: an empty board.
Cover shapeOf(const Board& board) {
    Cover cover;
    cover.fill(-1);
    for (int k = 0; k < board.cellCount(); ++k) {
        if (!board.isBlocked(k)) {
            cover[static_cast<std::size_t>(k)] = 0;
        }
    }
    return cover;
}

// Roles Qt's own interfaces cannot tell: the window is a window (a plain widget reads as a
// filler, which a screen reader passes over), the chosen class's place a group, its large board
// a picture.
QAccessibleInterface* collectionAccessibility(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("vuxa::qt::CollectionWindow")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("vuxa::qt::SolutionView")) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    if (className == QLatin1String("vuxa::qt::BoardPicture")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

// The 6 x 10 is the game's board; any other is named, as the score list names it.
QString titleOf(const Board& board) {
    if (board == kStandardBoard) {
        return shown(msg::kCollectionTitle);
    }
    return QCoreApplication::translate("vuxa::qt::CollectionWindow", "解の一覧（%1×%2）")
        .arg(board.rows())
        .arg(board.columns());
}

}  // namespace

QColor pieceColour(int piece) {
    return pieceColour(piece, looks().palette);
}

QColor pieceColour(int piece, pictures::Palette palette) {
    const auto k = static_cast<std::size_t>(piece);
    return QColor::fromRgb(palette == pictures::Palette::Designed ? kPieceColours[k]
                                                                  : kDistinctColours[k].colour);
}

QColor letterInk(int piece, pictures::Palette palette) {
    return palette == pictures::Palette::Distinct &&
                   kDistinctColours[static_cast<std::size_t>(piece)].whiteLetter
               ? QColor(Qt::white)
               : kLetter;
}

void paintBoard(QPainter& painter, const QRectF& rect, const Board& board,
                const Solutions* solutions, int tiling, BoardLook look, bool letters) {
    painter.save();
    // Only outlines: a brush left by the caller would wash over the board.
    painter.setBrush(Qt::NoBrush);
    const qreal dpr = deviceRatio(painter);
    const qreal cell = rect.width() / board.columns();
    // Whole device pixels, so that every edge is as sharp as its neighbours.
    const qreal line = std::max(1.0, std::round(cell * dpr / 12.0)) / dpr;
    const QRectF frame = rect.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const auto cellRect = [&](int k) {
        return QRectF(rect.left() + board.columnOf(k) * cell, rect.top() + board.rowOf(k) * cell,
                      cell, cell);
    };
    // A line between neighbours of different pieces, and round the left-out cells, which stay
    // unpainted: a hole in the board, showing what lies under it.
    const auto drawEdges = [&](const Cover& cover, const QColor& colour) {
        // Square caps close the corners where edges meet; the clip keeps them off the margin.
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setPen(QPen(colour, line, Qt::SolidLine, Qt::SquareCap));
        const int columns = board.columns();
        for (int k = 0; k < board.cellCount(); ++k) {
            const QRectF r = cellRect(k);
            if (board.columnOf(k) < columns - 1 && cover[k + 1] != cover[k]) {
                painter.drawLine(QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()));
            }
            if (board.rowOf(k) < board.rows() - 1 && cover[k + columns] != cover[k]) {
                painter.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
            }
        }
        painter.drawRect(frame);
    };
    if (look == BoardLook::Outline || solutions == nullptr) {
        if (board.blocked() == 0) {
            painter.fillRect(rect, kEmptyFill);
            painter.setPen(QPen(kEmptyLine, line));
            painter.drawRect(frame);
        } else {
            const Cover shape = shapeOf(board);
            for (int k = 0; k < board.cellCount(); ++k) {
                if (shape[k] >= 0) {
                    painter.fillRect(cellRect(k), kEmptyFill);
                }
            }
            drawEdges(shape, kEmptyLine);
        }
        painter.restore();
        return;
    }
    if (look == BoardLook::Faded) {
        painter.setOpacity(kFadedOpacity);
    }
    const Cover cover = coverOf(*solutions, tiling);
    const pictures::Palette palette = looks().palette;
    for (int k = 0; k < board.cellCount(); ++k) {
        if (cover[k] >= 0) {
            painter.fillRect(cellRect(k), pieceColour(cover[k], palette));
        }
    }
    drawEdges(cover, kPieceLine);
    if (letters && (looks().letters || cell * dpr >= kLetterMinDevicePixels)) {
        QFont font = msPGothic(9, true);
        // A small cell needs a letter nearer its own size to stay readable.
        const qreal share = cell < 12 ? 0.75 : 0.62;
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * share))));
        painter.setFont(font);
        for (int piece = 0; piece < kPieceCount; ++piece) {
            const int k = letterCellOf(board, solutions->cellsOf(tiling, piece));
            if (k >= 0) {
                painter.setPen(letterInk(piece, palette));
                painter.drawText(cellRect(k), Qt::AlignCenter,
                                 QString(QChar::fromLatin1(kPieceLetters[piece])));
            }
        }
    }
    painter.restore();
}

void paintBoard(QPainter& painter, const QRectF& rect, const Solutions* solutions, int tiling,
                BoardLook look, bool letters) {
    paintBoard(painter, rect, solutions != nullptr ? solutions->board() : kStandardBoard, solutions,
               tiling, look, letters);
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
                   shown(foundImagesText(collection_.imagesOf(classNumber)));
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
        emit dataChanged(index(0), index(rowCount() - 1), {LookRole});
    }
}

CollectionDelegate::CollectionDelegate(const Board& board, QObject* parent)
    : QStyledItemDelegate(parent),
      board_(board),
      cell_(zoomed(kCell)),
      boardAt_(zoomed(kItemInset), zoomed(5)),
      itemSize_(itemSizeOf(board)),
      numberGap_(zoomed(2)),
      frame_(zoomed(1)),
      numberFont_(msPGothic(8)) {}

QSize CollectionDelegate::itemSizeOf(const Board& board) {
    // Every board at the same cell, so a wide one makes wide items; the board in the middle,
    // whatever the rounding of its cells and margins.
    const int cell = zoomed(kCell);
    return {board.columns() * cell + 2 * zoomed(kItemInset), board.rows() * cell + zoomed(26)};
}

QRect CollectionDelegate::boardRect(const QRect& item) const {
    return {item.topLeft() + boardAt_, QSize(board_.columns() * cell_, board_.rows() * cell_)};
}

void CollectionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    const QRect item = option.rect;
    if ((option.state & QStyle::State_Selected) != 0) {
        QColor fill = option.palette.color(QPalette::Highlight);
        painter->setPen(QPen(fill, frame_));
        fill.setAlpha(56);
        painter->setBrush(fill);
        // A pen's pixels lie half on either side of its line, the odd one right of and below
        // it: the line placed so that they fall frame_ in from every edge.
        const int near = frame_ + frame_ / 2;
        const int far = frame_ + (frame_ + 1) / 2;
        painter->drawRect(item.adjusted(near, near, -far, -far));
    }
    const auto* model = qobject_cast<const CollectionModel*>(index.model());
    const auto look = static_cast<BoardLook>(index.data(CollectionModel::LookRole).toInt());
    const QRect board = boardRect(item);
    paintBoard(*painter, board, board_, model != nullptr ? model->solutions() : nullptr,
               index.data(CollectionModel::TilingRole).toInt(), look, true);

    painter->setFont(numberFont_);
    painter->setPen(look == BoardLook::Coloured ? kFoundText : kUnfoundText);
    const QRect number(item.x(), board.bottom() + numberGap_, item.width(),
                       item.bottom() - board.bottom());
    painter->drawText(number, Qt::AlignHCenter | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

BoardPicture::BoardPicture(const Board& board, int cell, QWidget* parent)
    : QWidget(parent), board_(board) {
    setFixedSize(board.columns() * cell, board.rows() * cell);
}

void BoardPicture::setBoard(const Solutions* solutions, int tiling, BoardLook look) {
    const ShownBoard next{solutions, tiling, look};
    if (std::exchange(shown_, next) != next) {
        update();
    }
}

void BoardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBoard(painter, rect(), board_, shown_.solutions, shown_.tiling, shown_.look, true);
}

ImageChip::ImageChip(const Board& board, const QString& caption, int cell, int width,
                     QWidget* parent)
    : QAbstractButton(parent),
      board_(board),
      cell_(cell),
      width_(width),
      margin_(zoomed(kChipMargin)),
      captionGap_(zoomed(kCaptionGap)),
      ring_(zoomed(2)),
      focusRoom_(focusRoom()) {
    setText(caption);
    setFont(captionFont());
    setCheckable(true);
    setAutoExclusive(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont ImageChip::captionFont() {
    return msPGothic(8);
}

QMargins ImageChip::focusRoom() {
    return {zoomed(2), zoomed(1), zoomed(2), zoomed(1)};
}

void ImageChip::setBoard(const Solutions* solutions, int tiling, BoardLook look) {
    const ShownBoard next{solutions, tiling, look};
    if (std::exchange(shown_, next) != next) {
        update();
    }
}

QRect ImageChip::boardRect() const {
    return {(width_ - board_.columns() * cell_) / 2, margin_, board_.columns() * cell_,
            board_.rows() * cell_};
}

QRect ImageChip::captionRect() const {
    const QRect wide(0, boardRect().bottom() + margin_ + captionGap_, width_, 1 << 16);
    const QRect text = fontMetrics().boundingRect(wide, kCaptionFlags, this->text());
    return {0, wide.top(), width_, text.height()};
}

QSize ImageChip::sizeHint() const {
    return {width_, captionRect().bottom() + 1 + margin_};
}

void ImageChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect board = boardRect();
    // The chips' boards are small: letters only while the player has them shown.
    paintBoard(painter, board, board_, shown_.solutions, shown_.tiling, shown_.look,
               looks().letters);
    if (isChecked() && shown_.look != BoardLook::Outline) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), ring_));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(board.adjusted(-ring_, -ring_, ring_ / 2, ring_ / 2));
    }
    const QRect caption = captionRect();
    painter.setPen(shown_.look == BoardLook::Coloured ? kFoundText : kUnfoundText);
    painter.drawText(caption, kCaptionFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = fontMetrics()
                          .boundingRect(caption, kCaptionFlags, text())
                          .marginsAdded(focusRoom_)
                          .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

SolutionView::SolutionView(const Board& board, QWidget* parent)
    : QWidget(parent), imageCount_(board.symmetryCount()) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QCoreApplication::translate("vuxa::qt::CollectionWindow", "選んだ解"));
    const int columnGap = zoomed(10);
    // A low board takes smaller cells, so that the large one is never wider than the 5 x 12's.
    board_ = new BoardPicture(board, zoomed(std::min(kCell, kLargeWidth / board.columns())), this);
    board_->setObjectName(QStringLiteral("picLarge"));

    // Two rows of images: two by two, or on the square its first four and their transposes side
    // by side, each set as the mirrors and the half turn move it.
    const int chipColumns = imageCount_ / 2;
    const auto place = [](int image) {
        return std::pair(1 + (image >> 1 & 1), (image & 1) | (image >> 2) << 1);
    };
    // Each chip takes its share of the large board's width, but never so little that a word of
    // its name would break (the focus frame round it included) or its board be too small to
    // read, as the square's four across would be.
    const QFontMetrics metrics(ImageChip::captionFont());
    int widestWord = 0;
    for (int k = 0; k < imageCount_; ++k) {
        for (const QString& word : shown(kImageNames[static_cast<std::size_t>(k)]).split(u' ')) {
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
        }
    }
    const int chipWidth =
        std::max({(board_->width() - (chipColumns - 1) * columnGap) / chipColumns,
                  widestWord + 2 * ImageChip::focusRoom().left(), zoomed(kMinChipWidth)});
    const int chipCell =
        std::min(zoomed(kChipCell), (chipWidth - 2 * zoomed(kChipMargin)) / board.columns());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(columnGap);
    grid->setVerticalSpacing(zoomed(4));
    grid->addWidget(board_, 0, 0, 1, chipColumns, Qt::AlignHCenter);
    for (int k = 0; k < imageCount_; ++k) {
        auto* chip = new ImageChip(board, shown(kImageNames[static_cast<std::size_t>(k)]), chipCell,
                                   chipWidth, this);
        chip->setObjectName(QStringLiteral("picImage%1").arg(k));
        const auto [row, column] = place(k);
        grid->addWidget(chip, row, column, Qt::AlignTop);
        connect(chip, &QAbstractButton::clicked, this, [this, k] { showImage(k); });
        chips_[static_cast<std::size_t>(k)] = chip;
    }
    showState();
}

BoardLook SolutionView::lookOf(int image) const {
    if (solutions_ == nullptr || classNumber_ == 0) {
        return BoardLook::Outline;
    }
    if ((images_ >> image & 1) != 0) {
        return BoardLook::Coloured;
    }
    // The other images of a found class are only its mirrors and turn: nothing left to find.
    return images_ != 0 || showUnfound_ ? BoardLook::Faded : BoardLook::Outline;
}

void SolutionView::setClass(const Solutions* solutions, int classNumber, std::uint8_t images,
                            bool showUnfound) {
    const bool sameClass = classNumber == classNumber_ && solutions == solutions_;
    solutions_ = solutions;
    classNumber_ = classNumber;
    images_ = images;
    showUnfound_ = showUnfound;
    if (!sameClass || (images != 0 && (images >> shownImage_ & 1) == 0)) {
        shownImage_ = images != 0 ? std::countr_zero(images) : kIdentity;
    }
    showState();
}

void SolutionView::showImage(int image) {
    if (image >= 0 && image < imageCount_ && lookOf(image) != BoardLook::Outline) {
        shownImage_ = image;
    }
    // Also puts a chip's check back when a click on the shown one took it off.
    showState();
}

QString SolutionView::describe(int image, const char* form) const {
    const QString name = shown(kImageNames[static_cast<std::size_t>(image)]);
    const char* const state =
        (images_ >> image & 1) != 0 ? QT_TRANSLATE_NOOP("vuxa::qt::CollectionWindow", "登録済み")
        : images_ != 0              ? QT_TRANSLATE_NOOP("vuxa::qt::CollectionWindow", "未登録")
                                    : QT_TRANSLATE_NOOP("vuxa::qt::CollectionWindow", "未発見");
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("vuxa::qt::CollectionWindow", text);
    };
    return translated(form).arg(classNumber_).arg(name, translated(state));
}

void SolutionView::showState() {
    const auto tiling = [&](int image) {
        return classNumber_ > 0 && solutions_ != nullptr
                   ? solutions_->tilingNumber({classNumber_, image})
                   : 0;
    };
    board_->setBoard(solutions_, tiling(shownImage_), lookOf(shownImage_));
    const bool chosen = solutions_ != nullptr && classNumber_ > 0;
    board_->setAccessibleName(
        chosen ? describe(shownImage_, QT_TRANSLATE_NOOP("vuxa::qt::CollectionWindow",
                                                         "解 No. %1（%2）の拡大図：%3"))
               : QCoreApplication::translate("vuxa::qt::CollectionWindow",
                                             "拡大図（解が選ばれていません）"));
    for (int k = 0; k < imageCount_; ++k) {
        ImageChip* chip = chips_[static_cast<std::size_t>(k)];
        const BoardLook look = lookOf(k);
        chip->setBoard(solutions_, tiling(k), look);
        chip->setEnabled(look != BoardLook::Outline);
        chip->setAccessibleName(chosen ? describe(k, QT_TRANSLATE_NOOP("vuxa::qt::CollectionWindow",
                                                                       "解 No. %1（%2）：%3"))
                                       : shown(kImageNames[static_cast<std::size_t>(k)]));
    }
    ImageChip* shownChip = chips_[static_cast<std::size_t>(shownImage_)];
    if (shownChip->isEnabled()) {
        shownChip->setChecked(true);
    } else {
        // An exclusive button cannot be unchecked while it is one of a group.
        for (ImageChip* chip : chips()) {
            chip->setAutoExclusive(false);
            chip->setChecked(false);
            chip->setAutoExclusive(true);
        }
    }
}

CollectionWindow::CollectionWindow(std::filesystem::path registerFile, const Board& board,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), file_(std::move(registerFile)), board_(board) {
    // Before any interface is asked for: each is chosen once per object.
    static const bool accessibility = [] {
        QAccessible::installFactory(collectionAccessibility);
        return true;
    }();
    Q_UNUSED(accessibility);
    setObjectName(QStringLiteral("frmCollection"));
    setWindowTitle(titleOf(board_));
    // A window of its own: controls that name no font, such as the close button, take the
    // player's size from it, not the size the application started at.
    setFont(msPGothic(9));
    resize(zoomed(760), zoomed(540));

    heading_ = new QLabel(shown(msg::kCollectionLoading), this);
    heading_->setObjectName(QStringLiteral("lblHeading"));
    heading_->setFont(msPGothic(12, true));

    showUnfound_ = new QCheckBox(shown(msg::kShowUnfound), this);
    showUnfound_->setObjectName(QStringLiteral("chkShowUnfound"));
    showUnfound_->setFont(msPGothic(9));

    unreadable_ = new QLabel(this);
    unreadable_->setObjectName(QStringLiteral("lblUnreadable"));
    unreadable_->setFont(msPGothic(9));
    unreadable_->hide();

    model_ = new CollectionModel(this);
    grid_ = new QListView(this);
    grid_->setObjectName(QStringLiteral("lstSolutions"));
    grid_->setModel(model_);
    auto* delegate = new CollectionDelegate(board_, grid_);
    grid_->setItemDelegate(delegate);
    // One size for every item: the view lays out the 2339 of the 6 x 10 without asking each, and
    // paints only those in sight.
    grid_->setViewMode(QListView::IconMode);
    grid_->setUniformItemSizes(true);
    grid_->setGridSize(delegate->itemSize());
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setFlow(QListView::LeftToRight);
    grid_->setWrapping(true);
    grid_->setSpacing(0);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->verticalScrollBar()->setSingleStep(delegate->itemSize().height() / 3);
    // Never narrower than three of the 6 x 10's items, and one item of a wider board fits.
    grid_->setMinimumWidth(std::max(3 * CollectionDelegate::itemSizeOf(kStandardBoard).width(),
                                    delegate->itemSize().width()) +
                           zoomed(24));
    grid_->setAccessibleName(windowTitle());
    {
        QPalette palette = grid_->palette();
        palette.setColor(QPalette::Base, Qt::white);
        grid_->setPalette(palette);
    }

    chosenNumber_ = new QLabel(this);
    chosenNumber_->setObjectName(QStringLiteral("lblChosen"));
    chosenNumber_->setFont(msPGothic(12, true));
    view_ = new SolutionView(board_, this);
    view_->setObjectName(QStringLiteral("picChosen"));
    chosenImages_ = new QLabel(this);
    chosenImages_->setObjectName(QStringLiteral("lblChosenImages"));
    chosenImages_->setFont(msPGothic(9));
    chosenImages_->setWordWrap(true);
    chosenImages_->setFixedWidth(view_->sizeHint().width());
    // Room for the longest list, every image found: the window's least height holds it, and a
    // longer list never squeezes the chosen class's pictures.
    chosenImages_->setText(
        shown(foundImagesText(static_cast<std::uint8_t>((1U << view_->imageCount()) - 1))));
    chosenImages_->setMinimumHeight(chosenImages_->heightForWidth(chosenImages_->width()));
    chosenImages_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // As the game's dialogs close: the same caption, size and description.
    close_ =
        new QPushButton(QCoreApplication::translate("vuxa::qt::SecondaryWindows", "閉じる"), this);
    close_->setObjectName(QStringLiteral("ComClose"));
    close_->setFixedSize(zpx(1275), zpx(495));
    // Enter presses it when it has the focus; elsewhere Enter is the grid's.
    close_->setAutoDefault(true);
    close_->setAccessibleName(close_->text());
    close_->setAccessibleDescription(
        QCoreApplication::translate("vuxa::qt::SecondaryWindows", "%1を閉じます")
            .arg(windowTitle()));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* options = new QHBoxLayout;
    options->addWidget(showUnfound_);
    options->addStretch(1);
    options->addWidget(unreadable_);

    auto* chosen = new QVBoxLayout;
    chosen->addWidget(chosenNumber_);
    chosen->addWidget(view_);
    chosen->addWidget(chosenImages_);
    chosen->addStretch(1);
    chosen->addWidget(close_, 0, Qt::AlignRight);

    auto* body = new QHBoxLayout;
    body->addWidget(grid_, 1);
    body->addLayout(chosen);

    auto* root = new QVBoxLayout(this);
    // The style's margins and spacing grown with the rest, which the inner layouts take on.
    const QMargins margins = root->contentsMargins();
    root->setContentsMargins(zoomed(margins.left()), zoomed(margins.top()), zoomed(margins.right()),
                             zoomed(margins.bottom()));
    root->setSpacing(zoomed(root->spacing()));
    root->addWidget(heading_);
    root->addLayout(options);
    root->addLayout(body, 1);

    grid_->setFocus();

    connect(showUnfound_, &QCheckBox::toggled, this, [this](bool on) {
        model_->setShowUnfound(on);
        showChosen();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CollectionWindow::showChosen);
    connect(&read_, &QFutureWatcher<Read>::finished, this, &CollectionWindow::readDone);
    showChosen();
}

CollectionWindow::~CollectionWindow() {
    // A read in flight ends at its next line; it reports to nothing once the watcher is gone.
    stop_.request_stop();
}

void CollectionWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        chooseFirstFound_ = true;
        refresh();
    }
}

void CollectionWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CollectionWindow::refresh() {
    // The grid shows at once when the table is there, while the register is read.
    if (const Solutions* ready = Solutions::sharedIfReady(board_);
        model_->solutions() == nullptr && ready) {
        model_->setSolutions(ready);
    }
    // Only the last read reports: setting a new future drops the old one's signals.
    stop_.request_stop();
    stop_ = std::stop_source();
    loading_ = true;
    read_.setFuture(QtConcurrent::run([file = file_, board = board_, stop = stop_.get_token()] {
        Read read;
        try {
            // Built here when nothing has wanted it yet: about 50 ms, never on the GUI thread.
            read.solutions = &Solutions::shared(board);
            read.collection = readCollection(file, *read.solutions, stop);
        } catch (...) {
            read.collection = {};
            read.collection.failed = true;
        }
        return read;
    }));
}

void CollectionWindow::readDone() {
    const Read read = read_.result();
    loading_ = false;
    if (model_->solutions() == nullptr && read.solutions != nullptr) {
        model_->setSolutions(read.solutions);
    }
    apply(read.collection);
}

void CollectionWindow::apply(const Collection& collection) {
    model_->setCollection(collection);
    heading_->setText(shown(collectionHeading(collection)));
    const Text unreadable = unreadableText(collection);
    unreadable_->setText(shown(unreadable));
    unreadable_->setVisible(!unreadable.empty());
    // Open on the player's first find; a later read leaves the choice alone.
    if (std::exchange(chooseFirstFound_, false)) {
        for (int c = 1; c <= model_->rowCount(); ++c) {
            if (collection.imagesOf(c) != 0) {
                const QModelIndex first = model_->index(c - 1);
                grid_->setCurrentIndex(first);
                grid_->scrollTo(first, QAbstractItemView::PositionAtCenter);
                break;
            }
        }
    }
    showChosen();
}

void CollectionWindow::showChosen() {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) {
        chosenNumber_->setText(QCoreApplication::translate("vuxa::qt::CollectionWindow",
                                                           "一覧から解を選んでください"));
        chosenImages_->clear();
        view_->setClass(nullptr, 0, 0, false);
        return;
    }
    const int classNumber = current.row() + 1;
    const std::uint8_t images = model_->collection().imagesOf(classNumber);
    chosenNumber_->setText(QStringLiteral("No. %1").arg(classNumber));
    chosenImages_->setText(shown(foundImagesText(images)));
    view_->setClass(model_->solutions(), classNumber, images, model_->showUnfound());
}

}  // namespace vuxa::qt
