#include "ui/qt/editor_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include "core/board_library.h"
#include "solutions/solutions.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/editor_grid.h"
#include "ui/qt/fonts.h"
#include "ui/qt/translation.h"

namespace vuxa::qt {
namespace {

QString editorText(const char* source) {
    return QCoreApplication::translate("vuxa::qt::EditorWindow", source);
}

const char* const kTitle = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "盤を作る");
const char* const kSave = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "保存");
const char* const kPlay = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "遊ぶ");
const char* const kCopy = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "コードをコピー");
const char* const kOpen = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "コードから開く…");
const char* const kClear = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "全部消す");
const char* const kSaveDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "名前を付けて自分の盤に加えます");
const char* const kPlayDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "この盤でゲームを始めます");
const char* const kCopyDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "盤のコードをクリップボードに入れます");
const char* const kOpenDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "貼り付けたコードの盤を開きます");
const char* const kClearDescription =
    QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "描いたマスをすべて消します");
const char* const kBusy = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "解を数えている進み具合");
const char* const kCellsName = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "マスの数");
const char* const kCountName = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "解の数");
const char* const kMessageName = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "お知らせ");
const char* const kSaveTitle = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "盤の保存");
const char* const kSavePrompt = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "盤の名前：");
const char* const kOpenTitle = QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "コードから開く");
const char* const kOpenPrompt =
    QT_TRANSLATE_NOOP("vuxa::qt::EditorWindow", "盤のコード（英字と数字）：");

QAccessibleInterface* editorAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String("vuxa::qt::EditorWindow")) {
        return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption,
                        const char* description) {
    auto* b = new QPushButton(editorText(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(b->text().remove(QStringLiteral("…")));
    b->setAccessibleDescription(editorText(description));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

std::optional<RegionCount> countRegion(const Board& region, SearchControl* control) {
    try {
        const Solutions counted(region, 0, control);
        return RegionCount{counted.tilingCount(), counted.classCount()};
    } catch (const SearchCancelled&) {
        return std::nullopt;
    }
}

struct EditorWindow::Running {
    std::shared_ptr<SearchControl> control = std::make_shared<SearchControl>();
    std::uint64_t revision = 0;
    Board region{0, 0};
    QFutureWatcher<std::optional<RegionCount>> watcher;
};

EditorWindow::EditorWindow(OwnBoards& boards, BoardHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), boards_(boards), hooks_(std::move(hooks)) {
    static const bool accessibility = [] {
        QAccessible::installFactory(editorAccessibility);
        return true;
    }();
    Q_UNUSED(accessibility);
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(editorText(kTitle));
    setFont(msPGothic(9));

    grid_ = new EditorGrid(editor_, this);
    cells_ = new QLabel(this);
    cells_->setObjectName(QStringLiteral("lblCells"));
    cells_->setFont(msPGothic(12, true));
    cells_->setAccessibleDescription(editorText(kCellsName));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lblCount"));
    count_->setFont(msPGothic(12));
    count_->setWordWrap(true);
    count_->setAccessibleDescription(editorText(kCountName));
    busy_ = new QProgressBar(this);
    busy_->setObjectName(QStringLiteral("barCounting"));
    busy_->setAccessibleName(editorText(kBusy));
    busy_->setTextVisible(false);
    busy_->setFixedHeight(zoomed(12));
    // Its room is kept while hidden, so the labels below never jump.
    QSizePolicy keep = busy_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    busy_->setSizePolicy(keep);
    busy_->hide();
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setWordWrap(true);
    message_->setAccessibleDescription(editorText(kMessageName));
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setMinimumHeight(2 * message_->fontMetrics().height());
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    save_ = makeButton(this, "ComSave", kSave, kSaveDescription);
    play_ = makeButton(this, "ComPlay", kPlay, kPlayDescription);
    copy_ = makeButton(this, "ComCopyCode", kCopy, kCopyDescription);
    open_ = makeButton(this, "ComOpenCode", kOpen, kOpenDescription);
    clear_ = makeButton(this, "ComClear", kClear, kClearDescription);

    auto* side = new QVBoxLayout;
    side->addWidget(cells_);
    side->addWidget(count_);
    side->addWidget(busy_);
    side->addSpacing(zoomed(8));
    for (QPushButton* b : {play_, save_, copy_, open_, clear_}) {
        side->addWidget(b);
    }
    side->addSpacing(zoomed(8));
    side->addWidget(message_);
    side->addStretch(1);
    auto* sideBox = new QWidget(this);
    sideBox->setLayout(side);
    sideBox->setFixedWidth(zoomed(230));
    setAccessibleRole(sideBox, QAccessible::Grouping);
    sideBox->setAccessibleName(editorText(kTitle));

    auto* root = new QHBoxLayout(this);
    root->addWidget(grid_, 1);
    root->addWidget(sideBox);
    resize(zoomed(BoardEditor::kSide * EditorGrid::kCell + 280),
           zoomed(BoardEditor::kSide * EditorGrid::kCell + 24));

    connect(grid_, &EditorGrid::edited, this, &EditorWindow::edited);
    connect(save_, &QPushButton::clicked, this, &EditorWindow::savePressed);
    connect(play_, &QPushButton::clicked, this, &EditorWindow::playPressed);
    connect(copy_, &QPushButton::clicked, this, &EditorWindow::copyPressed);
    connect(open_, &QPushButton::clicked, this, &EditorWindow::openPressed);
    connect(clear_, &QPushButton::clicked, this, [this] {
        editor_.clear();
        grid_->refresh();
        edited();
    });
    busyTimer_.setSingleShot(true);
    busyTimer_.setInterval(kBusyAfterMs);
    connect(&busyTimer_, &QTimer::timeout, this, [this] {
        showProgress();
        busy_->show();
        progressTimer_.start();
    });
    progressTimer_.setInterval(50);
    connect(&progressTimer_, &QTimer::timeout, this, &EditorWindow::showProgress);
    grid_->setFocus();
    showState();
}

EditorWindow::~EditorWindow() {
    stopCount();
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    // Escape that no control took closes the window, as the game's other windows close.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditorWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        grid_->update();
    }
}

void EditorWindow::say(const Text& text) {
    message_->setText(shown(text));
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(message_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void EditorWindow::edited() {
    message_->clear();
    startCount();
    showState();
}

void EditorWindow::showState() {
    cells_->setText(shown(editor_.cellsText()));
    const QString count = shown(editor_.countText());
    if (count != count_->text()) {
        count_->setText(count);
        // The count comes while the pen is elsewhere: a screen reader is told it.
        if (QAccessible::isActive() && !count.isEmpty()) {
            QAccessibleEvent changed(count_, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (!counting()) {
        busy_->hide();
    }
}

void EditorWindow::startCount() {
    const std::optional<Board> wanted = editor_.countWanted();
    if (running_ && (!wanted || running_->revision != editor_.revision())) {
        stopCount();
    }
    if (!wanted || running_) {
        if (!wanted && editor_.count()) {
            emit countShown();
        }
        return;
    }
    running_ = std::make_unique<Running>();
    Running* run = running_.get();
    run->revision = editor_.revision();
    run->region = *wanted;
    connect(&run->watcher, &QFutureWatcherBase::finished, this,
            [this, run] { countFinished(run, run->watcher.result()); });
    run->watcher.setFuture(QtConcurrent::run(
        [region = *wanted, control = run->control] { return countRegion(region, control.get()); }));
    busyTimer_.start();
}

void EditorWindow::stopCount() {
    if (running_) {
        // The count stops at its next task; its result, if any, goes nowhere.
        running_->control->cancelled = true;
        running_->watcher.disconnect(this);
        running_.reset();
    }
    busyTimer_.stop();
    progressTimer_.stop();
    busy_->hide();
}

void EditorWindow::countFinished(Running* run, std::optional<RegionCount> result) {
    if (run != running_.get()) {
        return;
    }
    const std::uint64_t revision = run->revision;
    const Board region = run->region;
    // Deleted after the watcher's own signal has returned.
    running_.release();
    QMetaObject::invokeMethod(
        this, [run] { delete run; }, Qt::QueuedConnection);
    busyTimer_.stop();
    progressTimer_.stop();
    busy_->hide();
    if (result && editor_.countDone(revision, region, *result)) {
        showState();
        emit countShown();
    } else {
        startCount();
        showState();
    }
}

void EditorWindow::showProgress() {
    if (!running_) {
        return;
    }
    const int total = running_->control->total;
    busy_->setRange(0, std::max(total, 0));  // 0 to 0 moves as busy until the tasks are made
    busy_->setValue(std::min(running_->control->done.load(), total));
}

std::string EditorWindow::nameOf(const Board& region) const {
    const std::string code = regionCode(region);
    for (const OwnBoard& b : boards_.list().boards) {
        if (b.code == code) {
            return b.name;
        }
    }
    if (const LibraryShape* shape = libraryShapeOf(region)) {
        return shown(Text(shape->name)).toStdString();
    }
    return {};
}

void EditorWindow::savePressed() {
    if (const std::optional<Text> refused = editor_.saveRefusal()) {
        say(*refused);
        return;
    }
    const Board region = editor_.region();
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, editorText(kSaveTitle), editorText(kSavePrompt),
                              QLineEdit::Normal, QString::fromStdString(nameOf(region)), &ok);
    if (!ok) {
        return;
    }
    const std::string kept = boardNameKept(name.toStdString());
    if (kept.empty()) {
        return;
    }
    const Rewrite done = boards_.add(region, kept);
    if (const std::optional<Text> failed = ownBoardsFailure(done)) {
        say(*failed);
        return;
    }
    say(Text(msg::kEditorSaved).arg(Text::verbatim(kept)));
    emit boardsChanged();
}

void EditorWindow::playPressed() {
    if (const std::optional<Text> refused = editor_.playRefusal()) {
        say(*refused);
        return;
    }
    if (hooks_.play) {
        const Board region = editor_.region();
        hooks_.play(region, nameOf(region));
    }
}

void EditorWindow::copyPressed() {
    const std::string code = editor_.code();
    QGuiApplication::clipboard()->setText(QString::fromStdString(code));
    say(Text(msg::kEditorCopied).arg(Text::verbatim(code)));
}

void EditorWindow::openPressed() {
    bool ok = false;
    const QString clip = QGuiApplication::clipboard()->text().trimmed();
    const QString code =
        QInputDialog::getText(this, editorText(kOpenTitle), editorText(kOpenPrompt),
                              QLineEdit::Normal, clip.size() <= 100 ? clip : QString(), &ok);
    if (ok) {
        openCode(code);
    }
}

void EditorWindow::openCode(const QString& code) {
    if (const std::optional<Text> refused = editor_.openCode(code.toStdString())) {
        say(*refused);
        return;
    }
    grid_->refresh();
    startCount();
    showState();
    say(msg::kEditorOpened);
}

void EditorWindow::openBoard(const Board& board) {
    editor_.load(board);
    grid_->refresh();
    message_->clear();
    startCount();
    showState();
}

}  // namespace vuxa::qt
