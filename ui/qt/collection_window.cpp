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
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>
#include <bit>
#include <utility>

#include "solutions/solutions.h"
#include "ui/qt/fonts.h"
#include "ui/qt/translation.h"

namespace vuxa::qt {

namespace {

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

SolutionView::SolutionView(const Board& board, QWidget* parent)
    : QWidget(parent), shape_(board), imageCount_(board.symmetryCount()) {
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
        for (const QString& word : shown(imageName(board, k)).split(u' ')) {
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
        }
    }
    const int chipWidth =
        std::max({(board_->width() - (chipColumns - 1) * columnGap) / chipColumns,
                  widestWord + 2 * ImageChip::focusRoom().left(), zoomed(kMinChipWidth)});
    const int chipCell =
        std::min(zoomed(kChipCell), (chipWidth - 2 * zoomed(ImageChip::kMargin)) / board.columns());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(columnGap);
    grid->setVerticalSpacing(zoomed(4));
    grid->addWidget(board_, 0, 0, 1, chipColumns, Qt::AlignHCenter);
    for (int k = 0; k < imageCount_; ++k) {
        auto* chip = new ImageChip(board, shown(imageName(board, k)), chipCell, chipWidth, this);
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
    const QString name = shown(imageName(shape_, image));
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
                                       : shown(imageName(shape_, k)));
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
        shown(foundImagesText(static_cast<std::uint8_t>((1U << view_->imageCount()) - 1), board_)));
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
    connect(&read_, &QFutureWatcher<CollectionRead>::finished, this, &CollectionWindow::readDone);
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
        return readRegister(file, board, stop);
    }));
}

void CollectionWindow::readDone() {
    const CollectionRead read = read_.result();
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
    chosenImages_->setText(shown(foundImagesText(images, board_)));
    view_->setClass(model_->solutions(), classNumber, images, model_->showUnfound());
}

}  // namespace vuxa::qt
