/*
 * Shows the library's shapes and the player's own boards in two tables that share one selection,
 * and plays, renames or deletes the row chosen. The name item of a row carries its region code,
 * which is the key into counted_ and the own boards' store and turns back into a Board through
 * decodeRegionCode. The tables have to be filled before countMissing runs, because it reads the
 * codes from their rows and hands those without a count to a worker thread. Results come back as
 * queued calls to showCount, so counted_ is touched only on the window's thread and needs no lock.
 */
#include "ui/qt/library_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>

#include "core/board_library.h"
#include "core/region.h"
#include "ui/qt/editor_window.h"
#include "ui/qt/fonts.h"
#include "ui/qt/looks.h"
#include "ui/qt/pictures/pictures.h"
#include "ui/qt/translation.h"

namespace vuxa::qt {
namespace {

// The context has to be the same string as in the QT_TRANSLATE_NOOP marks below; with another one
// the lookup finds nothing and returns the source text.
QString libraryText(const char* source) {
    return QCoreApplication::translate("vuxa::qt::LibraryWindow", source);
}

// The captions are only marked for extraction here. libraryText looks them up at each use, so a
// translator installed after static initialisation still takes effect.
const char* const kTitle = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "盤の一覧");
const char* const kShapesHeading = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "名作の盤");
const char* const kOwnHeading = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "自分の盤");
const char* const kNoOwn = QT_TRANSLATE_NOOP(
    "vuxa::qt::LibraryWindow", "自分の盤（まだありません：「盤を作る…」で描いて保存できます）");
const char* const kNameHeader = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "盤");
const char* const kTilingsHeader = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "解");
const char* const kClassesHeader = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "鏡像と回転を除く");
const char* const kBestHeader = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "最高記録");
const char* const kCounting = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "数えています");
const char* const kTilings = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "%1 通り");
const char* const kSeconds = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "%1 秒");
// A minute or more as the clock says it ("1分37秒").
const char* const kMinutesSeconds = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "%1分%2秒");
const char* const kNoTime = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "記録なし");
const char* const kPlay = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "遊ぶ");
const char* const kRename = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "名前を変える…");
const char* const kDelete = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "削除…");
const char* const kClose = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "閉じる");
const char* const kPlayDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "選んだ盤でゲームを始めます");
const char* const kRenameDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "選んだ自分の盤の名前を変えます");
const char* const kDeleteDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "選んだ自分の盤を一覧から消します");
const char* const kCloseDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "盤の一覧を閉じます");
const char* const kRenameTitle = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "名前を変える");
const char* const kRenamePrompt = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "新しい名前：");
const char* const kDeleteTitle = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "盤の削除");
const char* const kDeleteQuestion =
    QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "「%1」を自分の盤から削除しますか？");
const char* const kNoTilingRefusal =
    QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "「%1」には解がないので遊べません");
const char* const kPictureOf = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "%1（%2×%3）");
const char* const kMessageName = QT_TRANSLATE_NOOP("vuxa::qt::LibraryWindow", "お知らせ");

constexpr int kPictureSide = 44;
// Where a row's name item keeps its region code. Roles from Qt::UserRole up are free for the
// application, so it cannot collide with the text or the icon.
constexpr int kCodeRole = Qt::UserRole + 1;

// Gives the window the accessible role of a window. For other classes it returns null, which lets
// Qt go on to its other factories.
QAccessibleInterface* libraryAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String("vuxa::qt::LibraryWindow")) {
        return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption,
                        const char* description) {
    auto* b = new QPushButton(libraryText(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // text() returns a copy, so taking the ellipsis out changes the spoken name and leaves the
    // caption as it is.
    b->setAccessibleName(b->text().remove(QStringLiteral("…")));
    b->setAccessibleDescription(libraryText(description));
    b->setAutoDefault(false);
    return b;
}

// The list starts without rows; fillShapes and fillOwn set their number, and fillRow puts an item
// into each cell.
QTableWidget* makeList(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* t = new QTableWidget(0, LibraryWindow::ColumnCount, parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(accessibleName);
    t->setHorizontalHeaderLabels({libraryText(kNameHeader), libraryText(kTilingsHeader),
                                  libraryText(kClassesHeader), libraryText(kBestHeader)});
    // The default triggers would open an editor on a double click or a typed key, and a name may
    // change only through renameChosen.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setIconSize(QSize(kPictureSide, kPictureSide));
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name takes the width that is left over, while the other columns stay as narrow as their
    // texts and follow them when "…" becomes a number.
    t->horizontalHeader()->setSectionResizeMode(LibraryWindow::NameColumn, QHeaderView::Stretch);
    for (int c = 1; c < LibraryWindow::ColumnCount; ++c) {
        t->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    t->setWordWrap(false);
    // Tab leaves the list for the next control: the arrows move inside it.
    t->setTabKeyNavigation(false);
    return t;
}

// Serves the classes column as well as the tilings column, so both read alike.
QString tilingsText(int n) {
    return libraryText(kTilings).arg(n);
}

}  // namespace

QPixmap regionPicture(const Board& region, int side, qreal dpr) {
    // The 1 keeps an empty region from dividing by zero below. fillOwn passes Board(0, 0) for a
    // code it cannot decode, and the result is a blank transparent square.
    const int longer = std::max({region.columns(), region.rows(), 1});
    // With a side of 44, a region of 10 columns and 6 rows gets cells of 44 / 10 = 4 pixels. It
    // then covers 40 x 24, and the origin (2, 10) puts it in the middle of the square.
    const int cell = std::max(2, side / longer);
    // The pixmap is allocated in device pixels but painted in independent ones: at a ratio of 2 a
    // side of 44 takes 88 x 88 pixels, while the coordinates below still run to 44. The ratio has
    // to be set before the painter begins.
    QPixmap pixmap(QSize(side, side) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QPoint origin((side - cell * region.columns()) / 2, (side - cell * region.rows()) / 2);
    const QColor face = pictures::faceColour(pictures::Tile::Normal, looks().palette);
    const QColor line = face.darker(160);
    for (const int c : region.freeCells()) {
        const QRect r(origin + QPoint(region.columnOf(c) * cell, region.rowOf(c) * cell),
                      QSize(cell, cell));
        p.fillRect(r, face);
    }
    // The outline of the region: each cell's edge where its neighbour is no cell.
    p.setPen(QPen(line, 1.0));
    // The bounds are tested first because a cell at the rim asks about row or column -1, or one
    // past the last, which cellAt has no cell for.
    const auto isCell = [&](int row, int column) {
        return region.onBoard(row, column) && !region.isBlocked(region.cellAt(row, column));
    };
    for (const int c : region.freeCells()) {
        const int row = region.rowOf(c);
        const int column = region.columnOf(c);
        // A pen one pixel wide is centred on its line, so the half pixel makes it fill one row of
        // pixels instead of straddling two. With cells of 4 the lines lie at 0.5 and 3.5, which
        // keeps all four edges inside their own cell.
        const QPointF tl = QPointF(origin + QPoint(column * cell, row * cell)) + QPointF(0.5, 0.5);
        const qreal s = cell - 1;
        if (!isCell(row - 1, column)) {
            p.drawLine(tl, tl + QPointF(s, 0));
        }
        if (!isCell(row + 1, column)) {
            p.drawLine(tl + QPointF(0, s), tl + QPointF(s, s));
        }
        if (!isCell(row, column - 1)) {
            p.drawLine(tl, tl + QPointF(0, s));
        }
        if (!isCell(row, column + 1)) {
            p.drawLine(tl + QPointF(s, 0), tl + QPointF(s, s));
        }
    }
    return pixmap;
}

LibraryWindow::LibraryWindow(OwnBoards& boards, BoardHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), boards_(boards), hooks_(std::move(hooks)) {
    // The initialiser of a static runs once in the process, so opening the window again does not
    // install the factory a second time.
    static const bool accessibility = [] {
        QAccessible::installFactory(libraryAccessibility);
        return true;
    }();
    Q_UNUSED(accessibility);
    setObjectName(QStringLiteral("frmLibrary"));
    setWindowTitle(libraryText(kTitle));
    setFont(msPGothic(9));

    auto* shapesHeading = new QLabel(libraryText(kShapesHeading), this);
    shapesHeading->setFont(msPGothic(12, true));
    shapes_ = makeList(this, "lstShapes", shapesHeading->text());
    shapesHeading->setBuddy(shapes_);
    ownHeading_ = new QLabel(libraryText(kOwnHeading), this);
    ownHeading_->setFont(msPGothic(12, true));
    own_ = makeList(this, "lstOwnBoards", ownHeading_->text());
    ownHeading_->setBuddy(own_);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setAccessibleDescription(libraryText(kMessageName));
    message_->setWordWrap(true);

    play_ = makeButton(this, "ComPlay", kPlay, kPlayDescription);
    rename_ = makeButton(this, "ComRename", kRename, kRenameDescription);
    delete_ = makeButton(this, "ComDelete", kDelete, kDeleteDescription);
    close_ = makeButton(this, "ComClose", kClose, kCloseDescription);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(rename_);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* root = new QVBoxLayout(this);
    root->addWidget(shapesHeading);
    // The shapes get three parts of the spare height and the player's boards one. When fillOwn
    // hides the lower list, its share goes to the upper.
    root->addWidget(shapes_, 3);
    root->addWidget(ownHeading_);
    root->addWidget(own_, 1);
    root->addWidget(message_);
    root->addLayout(buttons);
    resize(zoomed(560), zoomed(640));

    // Has to be set before the lists are filled: fillOwn ends in showButtons, which reads the
    // selection through lastList_.
    lastList_ = shapes_;
    for (QTableWidget* list : {shapes_, own_}) {
        connect(list, &QTableWidget::activated, this, [this] { playChosen(); });
        connect(list, &QTableWidget::itemSelectionChanged, this, [this, list] {
            // Only a selection that holds something moves lastList_. A list that loses its
            // selection leaves it alone, so it does not take over from the one the player is
            // using.
            if (!list->selectedItems().isEmpty()) {
                lastList_ = list;
                QTableWidget* other = list == shapes_ ? own_ : shapes_;
                // Only the table's own signals are held back: its selection is still cleared and
                // repainted, but this handler does not run for it. showButtons then runs once,
                // with both lists settled.
                const QSignalBlocker quiet(other);
                other->clearSelection();
            }
            showButtons();
        });
    }
    connect(play_, &QPushButton::clicked, this, &LibraryWindow::playChosen);
    connect(rename_, &QPushButton::clicked, this, &LibraryWindow::renameChosen);
    connect(delete_, &QPushButton::clicked, this, &LibraryWindow::deleteChosen);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    fillShapes();
    fillOwn();
    countMissing();
    shapes_->setFocus();
    shapes_->selectRow(0);
    showButtons();
}

LibraryWindow::~LibraryWindow() {
    // Raises the flag without waiting for the worker. The worker shares ownership of the control
    // and has its own copies of the boards, so it may outlive the window.
    if (control_) {
        control_->cancelled = true;
    }
}

void LibraryWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes a QDialog by itself, but this is a plain widget, so the key is handled here.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LibraryWindow::fillRow(QTableWidget* table, int row, const Board& board, const QString& name) {
    const std::string code = regionCode(board);
    auto* nameItem =
        new QTableWidgetItem(QIcon(regionPicture(board, kPictureSide, devicePixelRatioF())), name);
    // The code is made from the board and not from its name, so two rows with the same region
    // share one count whatever they are called.
    nameItem->setData(kCodeRole, QString::fromStdString(code));
    nameItem->setData(Qt::AccessibleTextRole,
                      libraryText(kPictureOf).arg(name).arg(board.rows()).arg(board.columns()));
    table->setItem(row, NameColumn, nameItem);
    // Every cell gets an item even before there is a text for it, because showCount writes to the
    // items without testing for null. setItem hands them to the table, which deletes those they
    // replace, so a row can be filled again.
    for (int c = 1; c < ColumnCount; ++c) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, c, item);
    }
    // A hook that is not set is treated like a board without a record.
    const std::optional<int> best = hooks_.bestTime ? hooks_.bestTime(board) : std::nullopt;
    const auto timeText = [](int seconds) {
        // 59 seconds read "59 秒", and 60 already split into 60 / 60 = 1 and 60 % 60 = 0, "1分0秒".
        return seconds < 60 ? libraryText(kSeconds).arg(seconds)
                            : libraryText(kMinutesSeconds).arg(seconds / 60).arg(seconds % 60);
    };
    table->item(row, BestColumn)->setText(best ? timeText(*best) : QStringLiteral("—"));
    // A dash says little when read aloud, so the accessible text spells out that there is no
    // record.
    table->item(row, BestColumn)
        ->setData(Qt::AccessibleTextRole, best ? timeText(*best) : libraryText(kNoTime));
    const auto known = counted_.find(code);
    // Counts outlive the rows, so a list filled again shows them at once. Only boards without one
    // go back to "…", and showCount replaces that later.
    if (known != counted_.end()) {
        table->item(row, TilingsColumn)->setText(tilingsText(known->second.tilings));
        table->item(row, ClassesColumn)->setText(tilingsText(known->second.classes));
    } else {
        table->item(row, TilingsColumn)->setText(QStringLiteral("…"));
        table->item(row, TilingsColumn)->setData(Qt::AccessibleTextRole, libraryText(kCounting));
        table->item(row, ClassesColumn)->setText(QStringLiteral("…"));
        table->item(row, ClassesColumn)->setData(Qt::AccessibleTextRole, libraryText(kCounting));
    }
}

void LibraryWindow::fillShapes() {
    const auto shapes = libraryShapes();
    shapes_->setRowCount(static_cast<int>(shapes.size()));
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        fillRow(shapes_, static_cast<int>(k), libraryBoard(shapes[k]), shown(Text(shapes[k].name)));
    }
}

void LibraryWindow::fillOwn() {
    const OwnBoards::Listed read = boards_.list();
    listed_ = read.boards;
    own_->setRowCount(static_cast<int>(listed_.size()));
    for (std::size_t k = 0; k < listed_.size(); ++k) {
        const DecodedRegion decoded = decodeRegionCode(listed_[k].code);
        // A code that does not decode still gets its row, with an empty region, so that row k of
        // the table stays entry k of listed_.
        fillRow(own_, static_cast<int>(k), decoded.region.value_or(Board(0, 0)),
                QString::fromStdString(listed_[k].name));
    }
    ownHeading_->setText(libraryText(listed_.empty() ? kNoOwn : kOwnHeading));
    own_->setVisible(!listed_.empty());
    // The message is added to the list, not put in its place: whatever boards list() returned are
    // shown either way.
    if (!read.read) {
        say(shown(msg::kOwnBoardsNotRead));
    }
    // The refill may have taken the selected row away, so the buttons are worked out anew.
    showButtons();
}

// Counts already made are kept, so only boards without one are searched, and a search still
// running gives way to the new one. The best times are asked for again as the rows are filled.
void LibraryWindow::refresh() {
    fillShapes();
    fillOwn();
    countMissing();
}

// Judged by the rows and not by the worker: it is true while the code of a listed row has no entry
// in counted_.
bool LibraryWindow::counting() const {
    for (QTableWidget* list : {shapes_, own_}) {
        for (int r = 0; r < list->rowCount(); ++r) {
            if (!counted_.contains(
                    list->item(r, NameColumn)->data(kCodeRole).toString().toStdString())) {
                return true;
            }
        }
    }
    return false;
}

void LibraryWindow::countMissing() {
    std::vector<Board> missing;
    for (QTableWidget* list : {shapes_, own_}) {
        for (int r = 0; r < list->rowCount(); ++r) {
            const std::string code =
                list->item(r, NameColumn)->data(kCodeRole).toString().toStdString();
            if (!counted_.contains(code)) {
                if (const DecodedRegion d = decodeRegionCode(code); d.region) {
                    // The boards are copied, so the worker reads nothing that belongs to the
                    // window or its tables.
                    missing.push_back(*d.region);
                }
            }
        }
    }
    // An earlier search is stopped first, since the boards it has not delivered are in the new
    // list again and would be searched twice over.
    if (control_) {
        control_->cancelled = true;
    }
    if (missing.empty()) {
        // With nothing to search the signal comes at once, from inside this call, so whoever waits
        // for it has to be connected before.
        control_.reset();
        emit allCounted();
        return;
    }
    // Each search gets a control of its own. Lowering the flag of the old one instead could set
    // the stopped worker going again, as it still holds that control.
    control_ = std::make_shared<SearchControl>();
    // One board after another, each over every thread; each count comes back to the window's
    // thread as it is made, and nothing comes once the window is gone.
    QPointer<LibraryWindow> self(this);
    (void)QtConcurrent::run([missing, control = control_, self] {
        for (const Board& board : missing) {
            const std::optional<RegionCount> count = countRegion(board, control.get());
            // No count ends the whole run, not just this board; the boards after it stay uncounted
            // until countMissing is called again.
            if (!count) {
                return;
            }
            // Checked on the window's thread: the window may be gone by then.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, code = regionCode(board), count = *count] {
                    // The call is addressed to the application object, so it arrives even when the
                    // window has been destroyed, and this test drops it. Test and use run on the
                    // same thread, so the window cannot go in between. A result queued before its
                    // search was stopped is still taken, as a count depends on the board alone.
                    if (self) {
                        self->showCount(code, count);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

void LibraryWindow::showCount(const std::string& code, RegionCount count) {
    counted_[code] = count;
    const QString wanted = QString::fromStdString(code);
    // Both lists are gone through to the end, because the player may have kept a board with the
    // same region as one of the shapes.
    for (QTableWidget* list : {shapes_, own_}) {
        for (int r = 0; r < list->rowCount(); ++r) {
            if (list->item(r, NameColumn)->data(kCodeRole).toString() == wanted) {
                for (const auto& [column, n] :
                     {std::pair{TilingsColumn, count.tilings}, {ClassesColumn, count.classes}}) {
                    QTableWidgetItem* item = list->item(r, column);
                    item->setText(tilingsText(n));
                    // Takes away the "counting" text that fillRow set, which would otherwise be
                    // read out in place of the number.
                    item->setData(Qt::AccessibleTextRole, QVariant());
                }
            }
        }
    }
    // Asked after each result rather than at the end of a run, so it does not matter which search
    // brought the last missing count.
    if (!counting()) {
        emit allCounted();
    }
}

// The board is decoded from the row's code and the name taken from its text. Without a selection,
// or with a code that gives no region, there is no result, and the callers do nothing.
std::optional<std::pair<Board, std::string>> LibraryWindow::chosen() const {
    const QList<QTableWidgetItem*> items = lastList_->selectedItems();
    if (items.isEmpty()) {
        return std::nullopt;
    }
    // A selected row gives one item for each of its columns, so any of them tells the row.
    const int row = items.front()->row();
    QTableWidgetItem* item = lastList_->item(row, NameColumn);
    const DecodedRegion d = decodeRegionCode(item->data(kCodeRole).toString().toStdString());
    if (!d.region) {
        return std::nullopt;
    }
    return std::pair{*d.region, item->text().toStdString()};
}

void LibraryWindow::showButtons() {
    // Renaming and deleting need a selected row of the player's own, while a shape can only be
    // played.
    const bool own = lastList_ == own_ && !own_->selectedItems().isEmpty();
    play_->setEnabled(chosen().has_value());
    rename_->setEnabled(own);
    delete_->setEnabled(own);
}

void LibraryWindow::say(const QString& text) {
    message_->setText(text);
    // Setting the text alone tells a screen reader nothing here, so the change of name is reported
    // to it. The event is skipped when no such client is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(message_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void LibraryWindow::playChosen() {
    const auto board = chosen();
    if (!board) {
        return;
    }
    const auto known = counted_.find(regionCode(board->first));
    // Only a finished count of 0 refuses the board. One still being counted has no entry yet and
    // is handed to the game without waiting.
    if (known != counted_.end() && known->second.tilings == 0) {
        say(libraryText(kNoTilingRefusal).arg(QString::fromStdString(board->second)));
        return;
    }
    if (hooks_.play) {
        hooks_.play(board->first, board->second);
    }
}

void LibraryWindow::renameChosen() {
    const auto board = chosen();
    // The button is disabled for a shape, but the test is repeated here so that a shape's code
    // does not reach the store.
    if (!board || lastList_ != own_) {
        return;
    }
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, libraryText(kRenameTitle), libraryText(kRenamePrompt),
                              QLineEdit::Normal, QString::fromStdString(board->second), &ok);
    // ok tells a cancelled dialog from an emptied box, since both give an empty string. A name
    // left empty and confirmed goes on to rename, whose result decides.
    if (!ok) {
        return;
    }
    // Taken before fillOwn sets up the rows again, so that the selection can return to the same
    // place.
    const int row = own_->currentRow();
    const Rewrite done = boards_.rename(regionCode(board->first), name.toStdString());
    // After a failure the list is left as it was, selection included, so the player can try again.
    if (const std::optional<Text> failed = ownBoardsFailure(done)) {
        say(shown(*failed));
        return;
    }
    // countMissing is not needed: a new name brings no new region, so the counts made or on their
    // way still fit.
    fillOwn();
    own_->setFocus();
    own_->selectRow(std::min(row, own_->rowCount() - 1));
}

void LibraryWindow::deleteChosen() {
    const auto board = chosen();
    if (!board || lastList_ != own_) {
        return;
    }
    // No is the default button, so Enter pressed without reading keeps the board.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, libraryText(kDeleteTitle),
        libraryText(kDeleteQuestion).arg(QString::fromStdString(board->second)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    const int row = own_->currentRow();
    const Rewrite done = boards_.remove(regionCode(board->first));
    if (const std::optional<Text> failed = ownBoardsFailure(done)) {
        say(shown(*failed));
        return;
    }
    fillOwn();
    if (own_->rowCount() > 0) {
        own_->setFocus();
        // The selection stays at the same place, or moves up when the last row went: deleting row
        // 2 of three leaves two rows, and min(2, 1) selects row 1.
        own_->selectRow(std::min(row, own_->rowCount() - 1));
    } else {
        shapes_->setFocus();
        // Focus alone does not move lastList_, only a selection does. Without this line the
        // buttons would go on asking the list that is now empty and hidden.
        lastList_ = shapes_;
        showButtons();
    }
}

}  // namespace vuxa::qt
