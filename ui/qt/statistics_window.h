#pragma once

#include <QDate>
#include <QWidget>

#include <filesystem>
#include <vector>

#include "records/statistics.h"

class QCalendarWidget;
class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace vuxa::qt {

class TimesModel;
class HistogramModel;

// "統計": what HISTORY.log keeps, read as the window opens (never at start-up). A choice of the
// boards played; for the one chosen its games and the times of its completed normal games, a
// chart of those times in the order played with the best so far, and their histogram, both also
// as tables; and today's puzzle's streaks with a month of solved dates marked.
class StatisticsWindow final : public QWidget {
    Q_OBJECT
public:
    // `board` is chosen first when it was played; `today` is the date the streaks count to.
    StatisticsWindow(std::filesystem::path historyFile, const Board& board, QDate today,
                     QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Reads the history again (the menu chosen while the window is open).
    void refresh();

    const Statistics& statistics() const { return statistics_; }
    QLabel* emptyNote() const { return empty_; }
    QComboBox* boardChoice() const { return boards_; }
    QTableWidget* figures() const { return figures_; }
    QChartView* timesChart() const { return timesChart_; }
    QChartView* histogramChart() const { return histogramChart_; }
    QTableView* timesTable() const { return timesTable_; }
    QTableView* histogramTable() const { return histogramTable_; }
    QLabel* streaks() const { return streaks_; }
    QCalendarWidget* calendar() const { return calendar_; }
    QTabWidget* tabs() const { return tabs_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBoard(int index);
    void showDaily();
    void describeMonth();

    std::filesystem::path file_;
    std::string preferred_;
    QDate today_;
    Statistics statistics_;
    bool unreadable_ = false;

    QStackedWidget* pages_ = nullptr;
    QLabel* empty_ = nullptr;
    QComboBox* boards_ = nullptr;
    QLabel* counts_ = nullptr;
    QTableWidget* figures_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QStackedWidget* timesPage_ = nullptr;
    QLabel* noTimes_ = nullptr;
    QChartView* timesChart_ = nullptr;
    QChartView* histogramChart_ = nullptr;
    TimesModel* timesModel_ = nullptr;
    HistogramModel* histogramModel_ = nullptr;
    QTableView* timesTable_ = nullptr;
    QTableView* histogramTable_ = nullptr;
    QLabel* streaks_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

// A time as the window writes it: "1分23秒", "45秒" (one decimal when it has a fraction).
QString timeText(double seconds);

}  // namespace vuxa::qt
