#include "ui/qt/statistics_window.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/region.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/fonts.h"
#include "ui/qt/looks.h"
#include "ui/qt/translation.h"

namespace vuxa::qt {

QString timeText(double seconds) {
    const int minutes = static_cast<int>(std::floor(seconds)) / 60;
    const double rest = seconds - minutes * 60;
    // The median of an even count may end in a half, a mean anywhere: one decimal then.
    const bool fraction = rest - std::floor(rest) >= 0.05;
    QString text = QString::number(rest, 'f', fraction ? 1 : 0);
    if (minutes == 0) {
        return StatisticsWindow::tr("%1秒").arg(text);
    }
    if (rest < 10) {
        text.prepend(QLatin1Char('0'));  // as a clock writes it: "3分05秒"
    }
    return StatisticsWindow::tr("%1分%2秒").arg(minutes).arg(text);
}

namespace {

int dateNumberOf(QDate date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

QDate dateOf(int number) {
    return QDate(number / 10000, number / 100 % 100, number % 100);
}

// The series' colours: the designed ones, or for the distinct palette Okabe and Ito's blue,
// vermillion and bluish green. The best so far is also dashed, so that no line is told by its
// colour alone.
struct ChartColours {
    QColor times, best, bars, solved;
};
ChartColours chartColours() {
    if (looks().palette == pictures::Palette::Distinct) {
        return {QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x9E, 0x73),
                QColor(0xF0, 0xE4, 0x42)};
    }
    return {QColor(0x34, 0x65, 0xA4), QColor(0xCC, 0x00, 0x00), QColor(0x4E, 0x9A, 0x06),
            QColor(0xF5, 0xC2, 0x11)};
}

}  // namespace

// The completion times, one row a game, with the best so far: the line chart's figures.
class TimesModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTimes(std::vector<int> times) {
        beginResetModel();
        times_ = std::move(times);
        best_ = bestSoFar(times_);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(times_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) {
            return {};
        }
        const auto row = static_cast<std::size_t>(index.row());
        switch (index.column()) {
            case 0:
                return index.row() + 1;
            case 1:
                return timeText(times_[row]);
            default:
                return timeText(best_[row]);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
            return {};
        }
        return section == 0   ? StatisticsWindow::tr("ゲーム")
               : section == 1 ? StatisticsWindow::tr("完成時間")
                              : StatisticsWindow::tr("それまでの最高");
    }

private:
    std::vector<int> times_;
    std::vector<int> best_;
};

// The histogram's bins, one row each: the histogram's figures.
class HistogramModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHistogram(Histogram histogram) {
        beginResetModel();
        histogram_ = std::move(histogram);
        endResetModel();
    }
    static QString binText(const Histogram& h, std::size_t bin) {
        const int from = h.from + static_cast<int>(bin) * h.width;
        return h.width == 1 ? timeText(from)
                            : StatisticsWindow::tr("%1〜%2").arg(timeText(from),
                                                                 timeText(from + h.width - 1));
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(histogram_.counts.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) {
            return {};
        }
        const auto row = static_cast<std::size_t>(index.row());
        return index.column() == 0 ? QVariant(binText(histogram_, row))
                                   : QVariant(histogram_.counts[row]);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
            return {};
        }
        return section == 0 ? StatisticsWindow::tr("完成時間") : StatisticsWindow::tr("ゲーム数");
    }

private:
    Histogram histogram_;
};

namespace {

// A chart with the window's look: the light or dark theme of the window's palette, its fonts.
QChart* newChart(const QWidget* window) {
    auto* chart = new QChart;
    const bool dark = window->palette().color(QPalette::Window).lightness() < 128;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setFont(window->font());
    chart->setTitleFont(msPGothic(10, true));
    chart->legend()->setFont(window->font());
    chart->setAnimationOptions(QChart::NoAnimation);
    const int margin = zoomed(4);
    chart->setMargins(QMargins(margin, margin, margin, margin));
    return chart;
}

void styleAxis(QAbstractAxis* axis, const QString& title, const QWidget* window) {
    axis->setTitleText(title);
    axis->setTitleFont(window->font());
    axis->setLabelsFont(window->font());
}

// A view's chart replaced: the view lets the old one go without deleting it.
void replaceChart(QChartView* view, QChart* chart) {
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

QChartView* newChartView(QWidget* parent, const char* name) {
    auto* view = new QChartView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(zoomed(420), zoomed(220));
    setAccessibleRole(view, QAccessible::Chart);
    setAccessibleRole(view->viewport(), QAccessible::Graphic);
    return view;
}

// At most two points (the least and the greatest time) for each of `buckets` runs of games, in
// the order played: a line through 100,000 games draws what a pixel column can show of them.
QList<QPointF> timePoints(const std::vector<int>& times, std::size_t buckets) {
    QList<QPointF> points;
    const std::size_t n = times.size();
    if (n <= 2 * buckets) {
        points.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i) {
            points.append(QPointF(static_cast<double>(i + 1), times[i]));
        }
        return points;
    }
    points.reserve(static_cast<qsizetype>(2 * buckets));
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::size_t from = b * n / buckets;
        const std::size_t to = (b + 1) * n / buckets;
        std::size_t lo = from;
        std::size_t hi = from;
        for (std::size_t i = from; i < to; ++i) {
            lo = times[i] < times[lo] ? i : lo;
            hi = times[i] > times[hi] ? i : hi;
        }
        for (const std::size_t i : {std::min(lo, hi), std::max(lo, hi)}) {
            points.append(QPointF(static_cast<double>(i + 1), times[i]));
        }
    }
    return points;
}

// The best so far as steps: a point where it starts and one each side of every fall.
QList<QPointF> bestPoints(const std::vector<int>& times) {
    QList<QPointF> points;
    int best = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double x = static_cast<double>(i + 1);
        if (i == 0) {
            best = times[i];
            points.append(QPointF(x, best));
        } else if (times[i] < best) {
            points.append(QPointF(x, best));
            best = times[i];
            points.append(QPointF(x, best));
        }
    }
    if (!times.empty()) {
        points.append(QPointF(static_cast<double>(times.size()), best));
    }
    return points;
}

QTableView* newTable(QWidget* parent, const char* name, QAbstractTableModel* model,
                     const QString& accessibleName) {
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setModel(model);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Rows of one height, never measured one by one: 100,000 games open at once.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + zoomed(6));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setDefaultSectionSize(zoomed(110));
    return table;
}

// A bin's start as the axis writes it, short enough for twenty of them: "2:15".
QString clockText(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString boardCaption(const std::string& name) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (name == choice.name) {
            return shown(Text(choice.caption));
        }
    }
    return QString::fromStdString(name);  // a board of the player's own, by its code
}

}  // namespace

StatisticsWindow::StatisticsWindow(std::filesystem::path historyFile, const Board& board,
                                   QDate today, QWidget* parent)
    : QWidget(parent, Qt::Window),
      file_(std::move(historyFile)),
      preferred_(boardKey(board)),
      today_(today) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("統計"));
    setAccessibleRole(this, QAccessible::Window);
    setFont(msPGothic(9));
    resize(zoomed(980), zoomed(660));

    pages_ = new QStackedWidget(this);
    pages_->setAccessibleName(windowTitle());
    empty_ = new QLabel(pages_);
    empty_->setObjectName(QStringLiteral("lblNoHistory"));
    empty_->setFont(msPGothic(12, true));
    empty_->setAlignment(Qt::AlignCenter);
    pages_->addWidget(empty_);

    auto* content = new QWidget(pages_);
    setAccessibleRole(content, QAccessible::Grouping);
    pages_->addWidget(content);

    auto* boardLabel = new QLabel(tr("盤の形："), content);
    boards_ = new QComboBox(content);
    boards_->setObjectName(QStringLiteral("cmbBoard"));
    boards_->setAccessibleName(tr("盤の形"));
    boardLabel->setBuddy(boards_);
    connect(boards_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::showBoard);

    counts_ = new QLabel(content);
    counts_->setObjectName(QStringLiteral("lblCounts"));
    counts_->setFont(msPGothic(10, true));

    auto* figuresCaption = new QLabel(tr("ふつうのゲームの完成時間"), content);
    // The rows' names a column of their own: a vertical header's corner is read as a pane with
    // no name.
    figures_ = new QTableWidget(4, 3, content);
    figures_->setObjectName(QStringLiteral("tblFigures"));
    figures_->setAccessibleName(figuresCaption->text());
    figures_->setHorizontalHeaderLabels({tr("項目"), tr("ヒントなし"), tr("ヒントあり")});
    figures_->verticalHeader()->hide();
    const QString rowNames[] = {tr("完成したゲーム"), tr("最高"), tr("中央値"), tr("平均")};
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figures_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    figures_->verticalHeader()->setDefaultSectionSize(figures_->fontMetrics().height() + zoomed(8));
    figures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < 4; ++r) {
        figures_->setItem(r, 0, new QTableWidgetItem(rowNames[r]));
        for (int c = 1; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figures_->setItem(r, c, item);
        }
    }
    figuresCaption->setBuddy(figures_);

    auto* dailyHeading = new QLabel(tr("今日の問題"), content);
    dailyHeading->setFont(msPGothic(10, true));
    streaks_ = new QLabel(content);
    streaks_->setObjectName(QStringLiteral("lblStreaks"));
    calendar_ = new QCalendarWidget(content);
    calendar_->setObjectName(QStringLiteral("calSolved"));
    calendar_->setAccessibleName(tr("今日の問題を解いた日"));
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(true);
    // The month and the weekdays in the interface's language, whatever the locale says.
    calendar_->setLocale(englishInterface() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                            : QLocale(QLocale::Japanese, QLocale::Japan));
    // Its bar of month buttons is a plain widget, read as a filler unless given its role.
    if (auto* bar = calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        setAccessibleRole(bar, QAccessible::ToolBar);
        bar->setAccessibleName(tr("月の切り替え"));
    }
    // Its buttons show arrows only, its grid no name.
    const std::pair<const char*, QString> parts[] = {
        {"qt_calendar_prevmonth", tr("前の月")},
        {"qt_calendar_nextmonth", tr("次の月")},
        {"qt_calendar_calendarview", calendar_->accessibleName()},
    };
    for (const auto& [name, caption] : parts) {
        if (auto* part = calendar_->findChild<QWidget*>(QString::fromLatin1(name))) {
            part->setAccessibleName(caption);
        }
    }
    connect(calendar_, &QCalendarWidget::currentPageChanged, this,
            [this](int, int) { describeMonth(); });

    tabs_ = new QTabWidget(content);
    setAccessibleRole(tabs_, QAccessible::Grouping);  // Qt reads it as a filler
    tabs_->setObjectName(QStringLiteral("tabCharts"));
    tabs_->setAccessibleName(tr("完成時間のグラフと表"));
    if (auto* stack =
            tabs_->findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"))) {
        stack->setAccessibleName(tabs_->accessibleName());
    }

    timesPage_ = new QStackedWidget(tabs_);
    timesPage_->setAccessibleName(tr("グラフ"));
    auto* charts = new QWidget(timesPage_);
    setAccessibleRole(charts, QAccessible::Grouping);
    timesChart_ = newChartView(charts, "chtTimes");
    timesChart_->setAccessibleName(tr("完成時間の推移"));
    timesChart_->viewport()->setAccessibleName(timesChart_->accessibleName());
    timesChart_->setAccessibleDescription(tr("同じ数字は「表」にあります"));
    histogramChart_ = newChartView(charts, "chtHistogram");
    histogramChart_->setAccessibleName(tr("完成時間の分布"));
    histogramChart_->viewport()->setAccessibleName(histogramChart_->accessibleName());
    histogramChart_->setAccessibleDescription(timesChart_->accessibleDescription());
    auto* chartColumn = new QVBoxLayout(charts);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->addWidget(timesChart_, 3);
    chartColumn->addWidget(histogramChart_, 2);
    timesPage_->addWidget(charts);
    noTimes_ = new QLabel(tr("この盤で完成したふつうのゲームはまだありません"), timesPage_);
    noTimes_->setObjectName(QStringLiteral("lblNoTimes"));
    noTimes_->setAlignment(Qt::AlignCenter);
    noTimes_->setWordWrap(true);
    timesPage_->addWidget(noTimes_);
    tabs_->addTab(timesPage_, tr("グラフ"));

    auto* tables = new QWidget(tabs_);
    setAccessibleRole(tables, QAccessible::Grouping);
    timesModel_ = new TimesModel(this);
    histogramModel_ = new HistogramModel(this);
    timesTable_ = newTable(tables, "tblTimes", timesModel_, timesChart_->accessibleName());
    histogramTable_ =
        newTable(tables, "tblHistogram", histogramModel_, histogramChart_->accessibleName());
    auto* tableRow = new QHBoxLayout(tables);
    tableRow->addWidget(timesTable_, 3);
    tableRow->addWidget(histogramTable_, 2);
    tabs_->addTab(tables, tr("表"));

    auto* close = new QPushButton(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("ComClose"));
    close->setAccessibleName(close->text());
    close->setAccessibleDescription(tr("%1を閉じます").arg(windowTitle()));
    close->setAutoDefault(true);
    close->setFixedSize(zpx(1275), zpx(495));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* choice = new QHBoxLayout;
    choice->addWidget(boardLabel);
    choice->addWidget(boards_, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(choice);
    left->addWidget(counts_);
    left->addSpacing(zoomed(6));
    left->addWidget(figuresCaption);
    left->addWidget(figures_);
    left->addSpacing(zoomed(10));
    left->addWidget(dailyHeading);
    left->addWidget(streaks_);
    left->addWidget(calendar_);
    left->addStretch(1);
    auto* body = new QHBoxLayout(content);
    body->setContentsMargins(0, 0, 0, 0);
    body->addLayout(left, 0);
    body->addWidget(tabs_, 1);

    auto* root = new QVBoxLayout(this);
    root->addWidget(pages_, 1);
    root->addWidget(close, 0, Qt::AlignRight);

    // The figures' table as tall as its rows, no taller.
    figures_->setFixedHeight(figures_->horizontalHeader()->sizeHint().height() +
                             figures_->verticalHeader()->length() + 2 * figures_->frameWidth());
    refresh();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::refresh() {
    const HistoryRead read = readHistory(file_);
    unreadable_ = !read.whole;
    statistics_ = computeStatistics(read.games, dateNumberOf(today_));
    if (statistics_.empty()) {
        empty_->setText(unreadable_ ? tr("記録（HISTORY.log）を読めませんでした")
                                    : tr("まだ記録がありません"));
        empty_->setAccessibleName(empty_->text());
        pages_->setCurrentWidget(empty_);
        return;
    }
    pages_->setCurrentIndex(1);
    const QString kept =
        boards_->currentIndex() >= 0 ? boards_->currentData().toString() : QString();
    const QSignalBlocker block(boards_);
    boards_->clear();
    int chosen = 0;
    for (const BoardStatistics& b : statistics_.boards) {
        const QString name = QString::fromStdString(b.board);
        if (name == (kept.isEmpty() ? QString::fromStdString(preferred_) : kept)) {
            chosen = boards_->count();
        }
        boards_->addItem(boardCaption(b.board), name);
    }
    boards_->setCurrentIndex(chosen);
    showBoard(chosen);
    showDaily();
}

void StatisticsWindow::showBoard(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= statistics_.boards.size()) {
        return;
    }
    const BoardStatistics& b = statistics_.boards[static_cast<std::size_t>(index)];
    counts_->setText(tr("始めたゲーム %1　完成したゲーム %2").arg(b.started).arg(b.completed));
    const TimeFigures* columns[] = {&b.withoutHints, &b.withHints};
    for (int c = 1; c < 3; ++c) {
        const TimeFigures& f = *columns[c - 1];
        const QString none = tr("なし");
        figures_->item(0, c)->setText(QString::number(f.games));
        figures_->item(1, c)->setText(f.best ? timeText(*f.best) : none);
        figures_->item(2, c)->setText(f.best ? timeText(f.median) : none);
        figures_->item(3, c)->setText(f.best ? timeText(std::round(f.mean * 10) / 10) : none);
    }

    const ChartColours colours = chartColours();
    timesModel_->setTimes(b.times);
    // Few enough bins for each start to be written under its bar.
    const Histogram histogram = histogramOf(b.times, 12);
    histogramModel_->setHistogram(histogram);
    if (b.times.empty()) {
        timesPage_->setCurrentWidget(noTimes_);
        replaceChart(timesChart_, newChart(this));
        replaceChart(histogramChart_, newChart(this));
        return;
    }
    timesPage_->setCurrentIndex(0);

    // Times in the order played, with the best so far.
    QChart* chart = newChart(this);
    chart->setTitle(timesChart_->accessibleName());
    auto* times = new QLineSeries;
    times->setName(tr("完成時間"));
    const auto buckets = static_cast<std::size_t>(std::max(200, zoomed(700)));
    times->replace(timePoints(b.times, buckets));
    times->setPen(QPen(colours.times, zoomed(1) * 1.5));
    times->setPointsVisible(b.times.size() <= 60);
    auto* best = new QLineSeries;
    best->setName(tr("それまでの最高"));
    best->replace(bestPoints(b.times));
    QPen bestPen(colours.best, zoomed(1) * 2.5, Qt::DashLine);
    best->setPen(bestPen);
    chart->addSeries(times);
    chart->addSeries(best);
    auto* games = new QValueAxis;
    styleAxis(games, tr("ゲーム（遊んだ順）"), this);
    games->setLabelFormat(QStringLiteral("%d"));
    games->setRange(1, std::max<double>(2, static_cast<double>(b.times.size())));
    games->applyNiceNumbers();
    auto* seconds = new QValueAxis;
    styleAxis(seconds, tr("秒"), this);
    seconds->setLabelFormat(QStringLiteral("%d"));
    seconds->setRange(0, *std::max_element(b.times.begin(), b.times.end()) * 1.05 + 1);
    seconds->applyNiceNumbers();
    chart->addAxis(games, Qt::AlignBottom);
    chart->addAxis(seconds, Qt::AlignLeft);
    for (QLineSeries* s : {times, best}) {
        s->attachAxis(games);
        s->attachAxis(seconds);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    replaceChart(timesChart_, chart);

    // How many games took each time.
    QChart* bars = newChart(this);
    bars->setTitle(histogramChart_->accessibleName());
    auto* set = new QBarSet(tr("ゲーム数"));
    set->setColor(colours.bars);
    set->setBorderColor(colours.bars.darker(140));
    QStringList categories;
    int most = 0;
    for (std::size_t k = 0; k < histogram.counts.size(); ++k) {
        set->append(histogram.counts[k]);
        most = std::max(most, histogram.counts[k]);
        categories << clockText(histogram.from + static_cast<int>(k) * histogram.width);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.9);
    bars->addSeries(series);
    auto* bins = new QBarCategoryAxis;
    bins->append(categories);
    styleAxis(bins, tr("完成時間（分:秒、各区間の始まり）"), this);
    auto* count = new QValueAxis;
    styleAxis(count, tr("ゲーム数"), this);
    count->setLabelFormat(QStringLiteral("%d"));
    count->setRange(0, most);
    count->applyNiceNumbers();
    bars->addAxis(bins, Qt::AlignBottom);
    bars->addAxis(count, Qt::AlignLeft);
    series->attachAxis(bins);
    series->attachAxis(count);
    bars->legend()->hide();
    replaceChart(histogramChart_, bars);
}

void StatisticsWindow::showDaily() {
    const DailyStreaks& d = statistics_.daily;
    streaks_->setText(
        tr("連続して解いた日数：いま %1 日、最長 %2 日").arg(d.current).arg(d.longest));
    calendar_->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat solved;
    solved.setFontWeight(QFont::Bold);
    solved.setFontUnderline(true);
    solved.setBackground(chartColours().solved);
    solved.setForeground(Qt::black);
    for (const int date : d.solvedDates) {
        calendar_->setDateTextFormat(dateOf(date), solved);
    }
    calendar_->setSelectedDate(today_);
    calendar_->setCurrentPage(today_.year(), today_.month());
    describeMonth();
}

void StatisticsWindow::describeMonth() {
    // What the marks show, for a screen reader: the shown month's solved dates.
    const int year = calendar_->yearShown();
    const int month = calendar_->monthShown();
    QStringList days;
    for (const int date : statistics_.daily.solvedDates) {
        if (date / 10000 == year && date / 100 % 100 == month) {
            days << tr("%1日").arg(date % 100);
        }
    }
    calendar_->setAccessibleDescription(
        days.isEmpty()
            ? tr("%1年%2月に解いた日はありません").arg(year).arg(month)
            : tr("%1年%2月に解いた日：%3").arg(year).arg(month).arg(days.join(tr("、"))));
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vuxa::qt
