#include "ui/qt/qt_toolkit.h"

#include "ui/qt/collection_window.h"
#include "ui/qt/statistics_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QValidator>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/main_form.h"
#include "records/records.h"
#include "records/sjis.h"
#include "ui/qt/fonts.h"
#include "ui/qt/picture_file.h"
#include "ui/qt/secondary_windows.h"
#include "ui/qt/translation.h"

// The resource lives in a static library, so nothing would pull it into the program unless
// somebody names its initialiser; this has to sit outside any namespace.
static void registerAssets() {
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(done);
}

namespace vuxa::qt {
namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

const QString kDefaultTitle = QStringLiteral("VUXA_Quintet");

// Takes no more text than a number of code page 932 bytes hold, counted as the score line
// stores it: look-alikes mapped, characters it cannot hold left for the box's own question.
class Cp932Bytes : public QValidator {
public:
    Cp932Bytes(std::size_t maxBytes, QObject* parent) : QValidator(parent), max_(maxBytes) {}

    State validate(QString& input, int&) const override {
        const std::string mapped = sjis::mapLookAlikes(input.toStdString());
        const std::optional<std::string> bytes = sjis::fromUtf8(sjis::dropUnmappable(mapped));
        return bytes && bytes->size() <= max_ ? Acceptable : Invalid;
    }

private:
    std::size_t max_;
};

void centre(QWidget* w) {
    const QScreen* screen = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // A window sized by its layout takes its size when shown: settle it first.
    if (QLayout* layout = w->layout()) {
        layout->activate();
    }
    const QRect frame = w->frameGeometry();
    const QRect room = screen->availableGeometry();
    w->move(room.x() + (room.width() - frame.width()) / 2,
            room.y() + (room.height() - frame.height()) / 2);
}

// Beside `anchor`, top edges level: to its right where the screen has room, else to its left,
// else flush with the edge of the roomier side, so that it covers as little of it as it can.
// The window's frame is not known before it is mapped: it is taken to be the anchor's.
void placeBeside(QWidget* w, const QWidget* anchor) {
    const QScreen* screen = anchor->screen();
    if (screen == nullptr) {
        return;
    }
    if (QLayout* layout = w->layout()) {
        layout->activate();
    }
    const QRect outer = anchor->frameGeometry();
    const QSize frame = outer.size() - anchor->geometry().size();
    const QRect room = screen->availableGeometry();
    // Cut to the screen, as far as the window's minimum lets it.
    w->resize(w->size().boundedTo(room.size() - frame));
    const QSize size = w->size() + frame;
    const int right = room.right() - outer.right();
    const int left = outer.left() - room.left();
    // Too wide for either side: narrowed to the roomier side where its minimum allows.
    const int side = std::max(left, right);
    const int narrowest = w->minimumSizeHint().expandedTo(w->minimumSize()).width() + frame.width();
    int x = 0;
    if (size.width() <= right) {
        x = outer.right() + 1;
    } else if (size.width() <= left) {
        x = outer.left() - size.width();
    } else if (narrowest <= side) {
        w->resize(side - frame.width(), w->height());
        x = right >= left ? outer.right() + 1 : outer.left() - side;
    } else {
        x = right >= left ? room.right() + 1 - size.width() : room.left();
    }
    x = std::max(x, room.left());
    const int y = std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - size.height()));
    w->move(x, y);
}

// A modal box that opens from a click's release (the fix of the last piece) may open under the
// pointer, and the second press of that double click would then press its button before the
// player has seen it. While the box is open, the press Qt pairs with one made before the box
// opened, and its release, do nothing; the box takes the clicks and keys that come after.
class SecondPressGuard : public QObject {
public:
    explicit SecondPressGuard(QWidget* box) : box_(box) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != box_) {
            return false;
        }
        if (type == QEvent::MouseButtonPress) {
            ownPress_ = true;  // a press of its own: what follows is the box's
        } else if (type == QEvent::MouseButtonDblClick && !ownPress_) {
            swallowRelease_ = true;
            return true;
        } else if (type == QEvent::MouseButtonRelease && swallowRelease_) {
            swallowRelease_ = false;
            return true;
        }
        return false;
    }

private:
    QWidget* box_;
    bool ownPress_ = false;
    bool swallowRelease_ = false;
};

// The built-in 320 x 240 photo, from the resource compiled into the program. It stays out of the
// pictures library: the asset tool that draws photo.jpg links that library.
QImage loadBuiltInPhoto() {
    registerAssets();
    return QImage(QStringLiteral(":/assets/photo.jpg"));
}

}  // namespace

QtToolkit::QtToolkit() : random_(std::random_device{}()) {
    // A process-wide limit: also bounds what a picture's header may ask for before a single
    // pixel is decoded (megabytes).
    QImageReader::setAllocationLimit(128);
}

QtToolkit::~QtToolkit() {
    for (auto& [id, w] : windows_) {
        delete w.data();
    }
}

Answer QtToolkit::messageBox(const Text& text, const std::optional<Text>& title, Buttons buttons) {
    if (beforeModal_) {
        beforeModal_();
    }
    QMessageBox box(main_);
    box.setFont(msPGothic(9));  // a box is a window of its own: it takes the player's size here
    box.setWindowTitle(title ? shown(*title) : kDefaultTitle);
    box.setText(shown(text));
    box.setIcon(buttons == Buttons::YesNo ? QMessageBox::Question : QMessageBox::Information);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(box.text());
    sayBox(text);
    // The box's icon is a picture without a name; it tells what kind of box this is.
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        icon->setAccessibleName(buttons == Buttons::YesNo
                                    ? QCoreApplication::translate("vuxa::qt::QtToolkit", "質問")
                                    : QCoreApplication::translate("vuxa::qt::QtToolkit", "情報"));
    }
    const SecondPressGuard guard(&box);
    const int answer = box.exec();
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::string QtToolkit::inputBox(const Text& prompt, const Text& title,
                                const std::string& defaultText, std::size_t maxBytes) {
    if (beforeModal_) {
        beforeModal_();
    }
    QInputDialog dialog(main_);
    dialog.setFont(msPGothic(9));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(shown(title));
    dialog.setLabelText(shown(prompt));
    dialog.setTextValue(q(defaultText));
    if (maxBytes > 0) {
        if (auto* edit = dialog.findChild<QLineEdit*>()) {
            edit->setValidator(new Cp932Bytes(maxBytes, edit));
        }
    }
    dialog.setAccessibleName(dialog.windowTitle());
    dialog.setAccessibleDescription(dialog.labelText());
    sayBox(prompt);
    const SecondPressGuard guard(&dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

bool QtToolkit::waitForFile(const Text& text, const Text& title,
                            const std::function<bool()>& tryAgain) {
    if (beforeModal_) {
        beforeModal_();
    }
    QDialog box(main_);
    box.setObjectName(QStringLiteral("FileBusy"));
    box.setFont(msPGothic(9));
    box.setWindowTitle(shown(title));
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(shown(text));
    auto* icon = new QLabel(&box);
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(
        box.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box).pixmap(side, side));
    icon->setAccessibleName(QCoreApplication::translate("vuxa::qt::QtToolkit", "警告"));
    auto* label = new QLabel(shown(text), &box);
    label->setObjectName(QStringLiteral("FileBusyText"));
    label->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* retry = buttons->addButton(
        QCoreApplication::translate("vuxa::qt::QtToolkit", "再試行"), QDialogButtonBox::ActionRole);
    retry->setObjectName(QStringLiteral("FileBusyRetry"));
    QPushButton* cancel =
        buttons->addButton(QCoreApplication::translate("vuxa::qt::QtToolkit", "キャンセル"),
                           QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("FileBusyCancel"));
    // Enter tries again: giving up loses what the save was for.
    retry->setDefault(true);
    auto* layout = new QGridLayout(&box);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(label, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The tries run on a thread of their own, so that the window answers while a try's open or
    // lock takes long (a file on a slow or hung network share) as well as between them.
    struct Tries {
        std::mutex mutex;
        std::condition_variable wake;
        bool now = false;   // "再試行": the next try at once
        bool stop = false;  // the box closed: no more tries
    } tries;
    QObject::connect(retry, &QPushButton::clicked, &box, [&tries] {
        {
            const std::lock_guard<std::mutex> hold(tries.mutex);
            tries.now = true;
        }
        tries.wake.notify_one();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    std::thread worker([&] {
        std::unique_lock<std::mutex> hold(tries.mutex);
        while (!tries.stop) {
            tries.now = false;
            hold.unlock();
            const bool over = tryAgain();
            hold.lock();
            if (over) {
                // Queued to the box's thread; a box already closed is gone before it is run.
                QMetaObject::invokeMethod(&box, &QDialog::accept, Qt::QueuedConnection);
                return;
            }
            tries.wake.wait_for(hold, std::chrono::milliseconds(50),
                                [&tries] { return tries.stop || tries.now; });
        }
    });
    sayBox(text);
    const int answer = box.exec();
    {
        const std::lock_guard<std::mutex> hold(tries.mutex);
        tries.stop = true;
    }
    tries.wake.notify_one();
    worker.join();
    // A try that got the file just as the player gave up does not count: the player chose.
    return answer == QDialog::Accepted;
}

QStringList QtToolkit::nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            // "*.*" means every file here, as on Windows; Qt's pattern would want a dot in the
            // name and hide "README" or "photo".
            if (pattern.trimmed() == QLatin1String("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return out;
}

std::optional<std::string> QtToolkit::openFileDialog(const std::string& initialDir,
                                                     const Text& filter) {
    if (beforeModal_) {
        beforeModal_();
    }
    QFileDialog dialog(main_);
    dialog.setFont(msPGothic(9));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(q(initialDir));
    // The captions carry their patterns already; show them as written.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = nameFilters(shown(filter));
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters.front());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

namespace {

// The file that holds the settings of `app` (where QSettings::setPath puts them), named without
// opening it: a QSettings reads its files as it is made, and a FIFO at the name would hold the
// start for ever. A format of our own, which no file is in, gives the place.
QString settingsFile(const QString& app) {
    static const QSettings::Format probe = QSettings::registerFormat(
        QStringLiteral("vuxa-settings-place"),
        [](QIODevice&, QSettings::SettingsMap&) { return false; },
        [](QIODevice&, const QSettings::SettingsMap&) { return false; });
    const QString placed = QSettings(probe, QSettings::UserScope, app, app).fileName();
    return placed.left(placed.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".conf");
}

// Settings are kept only in a regular file (a link to one is one), or where nothing is yet: a
// FIFO, a device, a directory or a dangling link at the name is no settings, and is not written.
bool settingsFileUsable(const QString& file) {
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        return errno == ENOENT;
    }
    return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string QtToolkit::readSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& defaultValue) {
    const QString file = settingsFile(q(app));
    if (!settingsFileUsable(file)) {
        return defaultValue;
    }
    // This file alone: the organisation's and the system's files beside it could hold a FIFO too.
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(q(section));
    return settings.value(q(key), q(defaultValue)).toString().toStdString();
}

void QtToolkit::writeSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) {
    const QString file = settingsFile(q(app));
    if (!settingsFileUsable(file)) {
        return;
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(q(section));
    settings.setValue(q(key), q(value));
}

PictureLoad QtToolkit::loadPicture(const std::string& path) {
    if (path.empty()) {
        return PictureRefusal::Unreadable;
    }
    // Refused before decoding: what is not a regular file, and what claims more than the budget.
    const std::unique_ptr<QFile> file = openPictureFile(path);
    if (!file) {
        return PictureRefusal::Unreadable;
    }
    switch (decodeBudget(*file)) {
        case DecodeBudget::Within:
            break;
        case DecodeBudget::TooLarge:
            return PictureRefusal::TooLarge;
        case DecodeBudget::Malformed:
            return PictureRefusal::Unreadable;
    }
    // The format is told by the content, as it was for a file name with a misleading suffix.
    QImageReader reader(file.get());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!withinPixelBudget(size)) {
        // No size at all is a header that could not be read.
        return size.isValid() && !size.isEmpty() ? PictureRefusal::TooLarge
                                                 : PictureRefusal::Unreadable;
    }
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        reader.setScaledSize(size.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return PictureRefusal::Unreadable;
    }
    const std::uint32_t id = nextPicture_++;
    pictures_[id] = std::move(image);
    // Only the newest pictures can still be on screen; the built-in one is always there.
    while (pictures_.size() > 3) {
        pictures_.erase(pictures_.begin());
    }
    return id;
}

QImage QtToolkit::picture(std::uint32_t id) const {
    if (id == kBuiltInPhoto) {
        // Decoded when first shown rather than at start-up, which the board without a
        // background never needs.
        if (builtInPhoto_.isNull()) {
            builtInPhoto_ = loadBuiltInPhoto();
        }
        return builtInPhoto_;
    }
    const auto it = pictures_.find(id);
    return it == pictures_.end() ? QImage() : it->second;
}

QWidget* QtToolkit::create(Window window) {
    QWidget* w = nullptr;
    switch (window) {
        case Window::Startup:
            w = new FrmStartup();
            break;
        case Window::Gaid:
            w = new FrmGaid();
            break;
        case Window::Version:
            w = new FrmVersion();
            break;
        case Window::Sucor: {
            auto* sucor = new FrmSucor(playedBoard());
            if (!isListedBoard(playedBoard())) {
                sucor->setWindowTitle(
                    FrmSucor::tr("スコア表示（%1）").arg(boardShownName(playedBoard(), ownName())));
            }
            sucor->setRows(scoreRows_);
            w = sucor;
            break;
        }
        case Window::Collection:
            w = new CollectionWindow(
                records_ != nullptr ? records_->patterns.file() : std::filesystem::path(),
                playedBoard());
            if (!isListedBoard(playedBoard())) {
                w->setWindowTitle(
                    QCoreApplication::translate("vuxa::qt::CollectionWindow", "解の一覧（%1）")
                        .arg(boardShownName(playedBoard(), ownName())));
            }
            break;
        case Window::Keys:
            w = new FrmKeys();
            break;
        case Window::Statistics: {
            const DateTime at = now();
            w = new StatisticsWindow(
                records_ != nullptr ? records_->history.file() : std::filesystem::path(),
                playedBoard(), QDate(at.year, at.month, at.day));
            break;
        }
        case Window::Main:
            return main_;
    }
    // Unloading discards a window; the next showing builds it afresh.
    w->setAttribute(Qt::WA_DeleteOnClose);
    windows_[window] = w;
    return w;
}

QWidget* QtToolkit::window(Window window) const {
    if (window == Window::Main) {
        return main_;
    }
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.data();
}

void QtToolkit::zoomChanged() {
    rebuild([](Window which) { return which != Window::Startup; });
}

std::string QtToolkit::ownName() const {
    return records_ != nullptr ? records_->ownName(playedBoard()) : std::string();
}

const Board& QtToolkit::playedBoard() const {
    return game_ != nullptr ? game_->board() : kStandardBoard;
}

void QtToolkit::boardChanged() {
    scoreRows_.clear();  // the other board's table
    rebuild([](Window which) { return which == Window::Sucor || which == Window::Collection; });
}

void QtToolkit::looksChanged() {
    // The charts' and the calendar's colours are set as they are built.
    rebuild([](Window which) { return which == Window::Statistics; });
    if (QWidget* collection = window(Window::Collection)) {
        collection->update();
        for (QWidget* child : collection->findChildren<QWidget*>()) {
            child->update();
        }
    }
}

void QtToolkit::rebuild(const std::function<bool(Window)>& which) {
    std::vector<std::pair<Window, QPoint>> open;
    for (auto it = windows_.begin(); it != windows_.end();) {
        QPointer<QWidget> w = it->second;
        if (!which(it->first)) {
            ++it;
            continue;
        }
        if (w != nullptr && w->isVisible()) {
            open.emplace_back(it->first, w->pos());
        }
        delete w.data();
        it = windows_.erase(it);
    }
    for (const auto& [which, at] : open) {
        showWindow(which);
        if (QWidget* w = window(which)) {
            w->move(at);
        }
    }
}

void QtToolkit::showWindow(Window which) {
    // The window shows what the new one may be about, at the size now chosen.
    if (which != Window::Main && beforeModal_) {
        beforeModal_();
    }
    QWidget* w = window(which);
    const bool fresh = w == nullptr;
    if (fresh) {
        w = create(which);
    } else if (auto* statistics = qobject_cast<StatisticsWindow*>(w)) {
        statistics->refresh();  // the games played since it opened
    }
    if (w == nullptr) {
        return;
    }
    if (fresh || !w->isVisible()) {
        // Placed before it is mapped, so it appears where it stays; the collection beside the
        // main window, where it leaves the board in sight.
        if (fresh && which == Window::Collection && main_ != nullptr && main_->isVisible()) {
            placeBeside(w, main_);
        } else if (fresh || which == Window::Main) {
            centre(w);
        }
        w->show();
    }
    // The splash takes no input and closes as soon as the main window shows: giving it the
    // focus would only hand it back a moment later.
    if (which != Window::Startup) {
        w->raise();
        w->activateWindow();
    }
}

void QtToolkit::historyChanged() {
    // An open statistics window is read again where it stands, as the menu item would.
    rebuild([](Window which) { return which == Window::Statistics; });
}

void QtToolkit::registerChanged() {
    if (auto* collection = qobject_cast<CollectionWindow*>(window(Window::Collection))) {
        collection->refresh();
    }
}

void QtToolkit::unloadWindow(Window which) {
    if (which == Window::Main) {
        return;
    }
    if (QPointer<QWidget> w = window(which)) {
        w->close();
        // The splash goes at once: its deferred delete is posted from the close event's delivery
        // before the event loop runs, and such an event the loop never delivers. It would stay, a
        // hidden "Startup", in the accessibility tree for the whole session.
        if (which == Window::Startup) {
            delete w.data();
        }
    }
    windows_.erase(which);
}

void QtToolkit::setScoreList(const std::vector<Text>& rows) {
    scoreRows_.clear();
    for (const Text& row : rows) {
        scoreRows_ << shown(row);
    }
    // A second request refills the open list rather than adding to it.
    if (auto* sucor = qobject_cast<FrmSucor*>(window(Window::Sucor))) {
        sucor->setRows(scoreRows_);
    }
}

void QtToolkit::processEvents() {
    QCoreApplication::processEvents();
}

void QtToolkit::endProgram() {
    if (end_) {
        end_();
        return;
    }
    QCoreApplication::exit(0);
}

void QtToolkit::copyText(const Text& text) {
    QApplication::clipboard()->setText(shown(text));
}

DateTime QtToolkit::now() {
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

void QtToolkit::reseedRandom() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                      static_cast<std::uint32_t>(random_())};
    random_.seed(seq);
}

double QtToolkit::nextRandom() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

}  // namespace vuxa::qt
