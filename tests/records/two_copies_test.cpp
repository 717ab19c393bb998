// Two copies of the game on one data directory, as a player who opens it twice has them: two
// processes, each through the records layer, play the same rounds in step with each other, and
// every round's files must hold what both of them wrote.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "records/daily.h"
#include "records/data_file.h"
#include "records/history.h"
#include "records/patterns.h"
#include "records/scores.h"
#include "tests/records/file_faults.h"
#include "tests/support/core_world.h"
#include "tests/support/files.h"
#include "tests/support/records_world.h"
#include "tests/support/tiling.h"

namespace vuxa {
namespace {

namespace fs = std::filesystem;

// VUXA_TWO_COPIES_ROUNDS=5000 for a long run by hand.
int roundsToPlay() {
    const char* set = std::getenv("VUXA_TWO_COPIES_ROUNDS");
    const int rounds = set != nullptr ? std::atoi(set) : 0;
    return rounds > 0 ? rounds : 300;
}

// The other process, reached through a pair of pipes.
class Partner {
public:
    Partner(int to, int from) : to_(to), from_(from) {}

    // Waits until the other side reaches its own exchange, and hands it a byte. False when the
    // other side is gone or stuck.
    bool exchange(char mine, char& theirs) {
        if (::write(to_, &mine, 1) != 1) {
            return false;
        }
        pollfd wait{from_, POLLIN, 0};
        return ::poll(&wait, 1, 60'000) == 1 && ::read(from_, &theirs, 1) == 1;
    }
    bool meet() {
        char ignored = 0;
        return exchange(0, ignored);
    }

private:
    int to_, from_;
};

// A finished game of each tiling, to register.
struct Tiling {
    test::FakeToolkit tk;
    Game game{tk};

    explicit Tiling(const test::Grid& grid) {
        game.loadBoard(0, 0);
        game.InitTables();
        tk.randoms.push_back(0.0);
        game.ComStart_Click();
        test::fixTilingBut(game, grid, -1);
    }
    std::string record() {
        game.NormalizeOrientations();
        return buildRecord(game.state().Placement);
    }
};

enum class Side { Parent, Child };

struct Entry {
    std::string name;
    int time;
    bool operator==(const Entry&) const = default;
};

// What one round of scores starts from and what each side enters.
struct ScoreRound {
    int stored;  // lines already there, times 10, 20, ...
    int parentTime, childTime;
};
const ScoreRound kScoreRounds[] = {
    {0, 40, 50},  // an empty table: both lines
    {9, 45, 55},  // one place left for two: the worst of the eleven drops out
    {9, 95, 96},  // both were told they enter, only the better can
};

constexpr int kSharedDate = 20270101;

std::string storedScores(int count, const DateTime& at) {
    std::string content;
    for (int i = 1; i <= count; ++i) {
        content +=
            buildScoreLine("n" + std::to_string(i), static_cast<std::int16_t>(10 * i), at) + "\r\n";
    }
    return content;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    return lines;
}

std::string rtrim(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The history's games of each round, each side's told apart by its board's token; and the bound
// of the rounds that trim, which five lines pass.
constexpr int kHistoryGames = 6;
constexpr std::uintmax_t kSmallHistory = 300;
constexpr std::uintmax_t kSmallHistoryKept = 200;

HistoryLine historyGame(Side side, int i) {
    HistoryLine line;
    line.board = side == Side::Parent ? "parent" : "child";
    line.seconds = i;
    return line;
}

// Each side's part of the rounds. Anything that went wrong on this side is counted in `faults`.
class Copy {
public:
    Copy(Side side, Partner& partner) : side_(side), partner_(partner) {
        // The name is given only once the other copy has its own name box open: both have read
        // the table by then, as two players who each finished a game and are typing a name.
        scoresTk_.onInput = [this](const test::FakeToolkit::Prompt&) {
            lostPartner_ = lostPartner_ || !partner_.meet();
        };
        scoreGame_.loadBoard(0, 0);
        scoreGame_.InitTables();
    }

    // One round in `dir`; the byte this side hands over at its end.
    bool play(const fs::path& dir, int round, char& report) {
        const bool parent = side_ == Side::Parent;
        const ScoreRound& s = kScoreRounds[round % std::size(kScoreRounds)];
        if (!partner_.meet()) {
            return false;
        }
        // Scores: both read the table, both prompt, both save.
        Scores scores(scoreGame_, scoresTk_, dir / kScoreFileName);
        scoresTk_.inputs = {parent ? "parent" : "child"};
        scores.enterScore(static_cast<std::int16_t>(parent ? s.parentTime : s.childTime));
        noteMessage(scoreGame_, {msg::kScoreNotSaved, msg::kScoreNotRead});
        if (lostPartner_ || !partner_.meet()) {
            return false;
        }

        // The daily best: one date both play (the better time must stay), one date each.
        DailyBest daily(dailyGame_, dailyTk_, dir / kDailyFileName);
        const int shared = parent == (round % 2 == 0) ? 40 : 35;
        const int own = parent ? 20270102 : 20270103;
        if (parent) {
            daily.recordTime(kSharedDate, static_cast<std::int16_t>(shared));
            noteMessage(dailyGame_, {msg::kDailyNotSaved, msg::kDailyNotRead});
            daily.recordTime(own, 5);
        } else {
            daily.recordTime(own, 5);
            noteMessage(dailyGame_, {msg::kDailyNotSaved, msg::kDailyNotRead});
            daily.recordTime(kSharedDate, static_cast<std::int16_t>(shared));
        }
        noteMessage(dailyGame_, {msg::kDailyNotSaved, msg::kDailyNotRead});
        if (!partner_.meet()) {
            return false;
        }

        // The register, created by both at once: a tiling each, then one tiling both found.
        int announced = 0;
        for (Tiling* tiling : {parent ? &example_ : &mirror_, &halfTurn_}) {
            Patterns patterns(tiling->game, tiling->tk, dir / kRegisterFileName);
            tiling->tk.boxes.clear();
            patterns.RegisterPattern();
            announced += static_cast<int>(
                std::count_if(tiling->tk.boxes.begin(), tiling->tk.boxes.end(),
                              [](const auto& box) { return box.text == msg::kNewPattern; }));
            noteMessage(tiling->game, {msg::kPatternNotSaved, msg::kRegisterNotRead});
            if (!partner_.meet()) {
                return false;
            }
        }
        // The history: each side's games appended at once; every third round near the bound, so
        // that both trim while the other appends.
        const bool trimming = round % 3 == 2;
        GameHistory history(historyGame_, historyTk_, dir / kHistoryFileName,
                            trimming ? kSmallHistory : GameHistory::kMaxBytes,
                            trimming ? kSmallHistoryKept : GameHistory::kKeepBytes);
        for (int i = 0; i < kHistoryGames; ++i) {
            history.append(historyGame(side_, i));
            noteMessage(historyGame_, {msg::kHistoryNotSaved});
        }
        if (!partner_.meet()) {
            return false;
        }
        char theirs = 0;
        if (!partner_.exchange(static_cast<char>(announced), theirs)) {
            return false;
        }
        report = static_cast<char>(announced + theirs);
        return true;
    }

    // The three tilings' records, sorted.
    std::vector<std::string> records() {
        std::vector<std::string> all{example_.record(), mirror_.record(), halfTurn_.record()};
        std::sort(all.begin(), all.end());
        return all;
    }

    int faults = 0;

private:
    void noteMessage(Game& game, std::initializer_list<const char*> errors) {
        for (const char* error : errors) {
            if (game.form().LabelMsg.text() == error) {
                ++faults;
            }
        }
    }

    Side side_;
    Partner& partner_;
    bool lostPartner_ = false;
    test::FakeToolkit scoresTk_;
    Game scoreGame_{scoresTk_};
    test::FakeToolkit dailyTk_;
    Game dailyGame_{dailyTk_};
    test::FakeToolkit historyTk_;
    Game historyGame_{historyTk_};
    Tiling example_{test::kExample};
    Tiling mirror_{test::mirrored(test::kExample)};
    Tiling halfTurn_{test::halfTurned(test::kExample)};
};

// What the parent finds after each round, counted over all rounds.
struct Losses {
    int scores = 0, dailyBest = 0, dailyDates = 0, register_ = 0, announcements = 0, history = 0;
};

TEST(TwoCopiesTest, NothingEitherCopyWritesIsLost) {
    const int rounds = roundsToPlay();
    test::TempDir dir;
    for (int r = 0; r < rounds; ++r) {
        fs::create_directory(dir.path() / std::to_string(r));
    }
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The second copy: plays its part and says through its exit status whether it was told
        // of a fault; it leaves before any of the test's own teardown runs.
        ::alarm(600);
        Partner partner(toParent[1], toChild[0]);
        Copy copy(Side::Child, partner);
        bool inStep = true;
        for (int r = 0; r < rounds && inStep; ++r) {
            char report = 0;
            inStep = copy.play(dir.path() / std::to_string(r), r, report);
        }
        ::_exit(!inStep ? 2 : copy.faults > 0 ? 1 : 0);
    }
    Partner partner(toChild[1], toParent[0]);
    Copy copy(Side::Parent, partner);
    const DateTime at = test::FakeToolkit().clock;
    const std::vector<std::string> records = copy.records();
    Losses lost;
    bool inStep = true;
    for (int r = 0; r < rounds && inStep; ++r) {
        const fs::path round = dir.path() / std::to_string(r);
        const ScoreRound& s = kScoreRounds[r % std::size(kScoreRounds)];
        if (s.stored > 0) {
            test::writeAll(round / kScoreFileName, storedScores(s.stored, at));
        }
        char announced = 0;
        inStep = copy.play(round, r, announced);
        if (!inStep) {
            break;
        }

        // The ten best of what was there and what both entered, in order.
        std::vector<Entry> want;
        for (int i = 1; i <= s.stored; ++i) {
            want.push_back({"n" + std::to_string(i), 10 * i});
        }
        want.push_back({"parent", s.parentTime});
        want.push_back({"child", s.childTime});
        std::stable_sort(want.begin(), want.end(),
                         [](const Entry& a, const Entry& b) { return a.time < b.time; });
        want.resize(std::min<std::size_t>(want.size(), kMaxScores));
        std::vector<Entry> have;
        for (const std::string& line : linesOf(test::readAll(round / kScoreFileName))) {
            have.push_back({rtrim(line.substr(0, kNameBytes)), readScoreTime(line).value_or(-1)});
        }
        lost.scores += have != want;

        std::set<std::string> daily;
        for (const std::string& line : linesOf(test::readAll(round / kDailyFileName))) {
            daily.insert(line);
        }
        lost.dailyBest += daily.count("20270101 35") != 1 || daily.count("20270101 40") != 0;
        lost.dailyDates += daily.count("20270102 5") + daily.count("20270103 5") != 2;

        std::vector<std::string> stored = linesOf(test::readAll(round / kRegisterFileName));
        std::sort(stored.begin(), stored.end());
        lost.register_ += stored != records;
        // Each announcement is a line that landed: the shared tiling is announced once.
        lost.announcements += announced != 3;

        // Every game of both, each once. Where trimmed, the newest lines of all: of each side's
        // games those after the oldest kept, in order; no line cut, the file within its bound
        // and holding what a trim keeps.
        const std::string history = test::readAll(round / kHistoryFileName);
        const bool trimmed = r % 3 == 2;
        const std::vector<std::string> lines = linesOf(history);
        bool whole = !trimmed || (history.size() <= kSmallHistory && lines.size() >= 4);
        for (const Side side : {Side::Parent, Side::Child}) {
            std::vector<int> kept;
            for (const std::string& line : lines) {
                const std::optional<HistoryLine> read = readHistoryLine(line);
                whole = whole && read.has_value();
                if (read && read->board == historyGame(side, 0).board) {
                    kept.push_back(read->seconds);
                }
            }
            const int first = kHistoryGames - static_cast<int>(kept.size());
            whole = whole && (trimmed || first == 0);
            for (std::size_t k = 0; k < kept.size(); ++k) {
                whole = whole && kept[k] == first + static_cast<int>(k);
            }
        }
        lost.history += !whole;
    }
    int status = 0;
    if (!inStep) {
        ::kill(child, SIGKILL);
    }
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(inStep) << "the two copies fell out of step";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the second copy was told of a fault";
    EXPECT_EQ(copy.faults, 0) << "the first copy was told of a fault";
    const std::string of = " of " + std::to_string(rounds) + " rounds";
    EXPECT_EQ(lost.scores, 0) << "score tables not the ten best of all in " << lost.scores << of;
    EXPECT_EQ(lost.dailyBest, 0) << "the worse time kept in " << lost.dailyBest << of;
    EXPECT_EQ(lost.dailyDates, 0) << "a date lost in " << lost.dailyDates << of;
    EXPECT_EQ(lost.register_, 0) << "registers not holding each tiling once in " << lost.register_
                                 << of;
    EXPECT_EQ(lost.announcements, 0)
        << "new patterns announced other than appended in " << lost.announcements << of;
    EXPECT_EQ(lost.history, 0) << "history games lost or out of order in " << lost.history << of;
    std::printf(
        "two copies: %d rounds; lost: scores %d, daily best %d, daily dates %d, "
        "register %d, announcements %d, history %d\n",
        rounds, lost.scores, lost.dailyBest, lost.dailyDates, lost.register_, lost.announcements,
        lost.history);
}

// A save whose file another program holds, for each file a save writes: what is there before,
// what the holder writes before it lets go, the save, its message when it cannot write, and the
// file once the save went through after the holder, merged with what the holder wrote.
struct HeldFile {
    const char* name;
    const char* file;
    std::string before;
    std::function<void(LockedFile&)> holderWrites;
    std::function<void(test::RecordsWorld&)> save;
    const char* notSaved;
    std::string after;
};

std::vector<HeldFile> heldFiles() {
    const DateTime at = test::FakeToolkit().clock;
    const std::string record = "P-112 101 -37-194  30 250-160 300  83  50 222 261";
    return {
        {"score", kScoreFileName, buildScoreLine("old", 30, at) + "\r\n",
         [at](LockedFile& held) {
             held.replace(buildScoreLine("other", 20, at) + "\r\n" + buildScoreLine("old", 30, at) +
                          "\r\n");
         },
         [](test::RecordsWorld& w) {
             w.tk.inputs = {"new"};
             w.records.scores.enterScore(10);
         },
         msg::kScoreNotSaved,
         buildScoreLine("new", 10, at) + "\r\n" + buildScoreLine("other", 20, at) + "\r\n" +
             buildScoreLine("old", 30, at) + "\r\n"},
        // The holder's better time stays, ours does not beat it.
        {"daily best", kDailyFileName, "20270101 90\r\n",
         [](LockedFile& held) { held.replace("20270101 20\r\n"); },
         [](test::RecordsWorld& w) { w.records.daily.recordTime(20270101, 30); },
         msg::kDailyNotSaved, "20270101 20\r\n"},
        // The holder registered the same tiling: it is there once, and not announced again.
        {"register", kRegisterFileName, "", [record](LockedFile& held) { held.append(record); },
         [](test::RecordsWorld& w) {
             w.tk.inputs = {""};  // no name: the score is not kept
             w.tk.randoms.push_back(0.0);
             w.game.ComStart_Click();
             test::fixTilingBut(w.game, test::kExample, -1);
         },
         msg::kPatternNotSaved, record + "\r\n"},
        // The holder's game and ours, both.
        {"history", kHistoryFileName, buildHistoryLine(historyGame(Side::Child, 0)) + "\r\n",
         [](LockedFile& held) { held.append(buildHistoryLine(historyGame(Side::Child, 1))); },
         [](test::RecordsWorld& w) { w.records.history.append(historyGame(Side::Parent, 0)); },
         msg::kHistoryNotSaved,
         buildHistoryLine(historyGame(Side::Child, 0)) + "\r\n" +
             buildHistoryLine(historyGame(Side::Child, 1)) + "\r\n" +
             buildHistoryLine(historyGame(Side::Parent, 0)) + "\r\n"},
    };
}

// How the player answers the box that says the file is busy.
enum class Player {
    GivesUp,          // "再試行" while it is still held, then "キャンセル"
    RetriesTillFree,  // "再試行" while it is still held, then again once it is let go
    Waits,            // no answer: the file is let go while the box is up
};

// Another program holds the file for as long as it likes (a copy of the game hung mid-save, or
// `flock VUXA.log sleep 60`): the save waits for it with a box that names the file, and is lost
// only when the player gives up, the old file then left as it was. Once the file is let go the
// save reads it again under its own lock, so what the holder wrote stays.
TEST(TwoCopiesTest, AHeldFileIsWaitedForTillThePlayerGivesUp) {
    for (const Player player : {Player::GivesUp, Player::RetriesTillFree, Player::Waits}) {
        for (const HeldFile& c : heldFiles()) {
            SCOPED_TRACE(std::string(c.name) + ", player " +
                         std::to_string(static_cast<int>(player)));
            test::RecordsWorld w;
            w.load();
            for (const char* name :
                 {kScoreFileName, kDailyFileName, kRegisterFileName, kHistoryFileName}) {
                test::writeAll(w.dir.path() / name, name == c.file ? c.before : "");
            }
            const fs::path file = w.dir.path() / c.file;
            auto held = std::make_unique<LockedFile>(file);
            ASSERT_TRUE(held->locked());
            const auto letGo = [&] {
                c.holderWrites(*held);
                held.reset();
            };
            std::thread later;
            switch (player) {
                case Player::GivesUp:
                    w.tk.fileAnswers = {test::FakeToolkit::FileAnswer::Retry,
                                        test::FakeToolkit::FileAnswer::Cancel};
                    break;
                case Player::RetriesTillFree:
                    w.tk.fileAnswers = {test::FakeToolkit::FileAnswer::Retry,
                                        test::FakeToolkit::FileAnswer::Retry};
                    w.tk.onFileAnswer = [&, answers = 0](test::FakeToolkit::FileAnswer) mutable {
                        if (++answers == 2) {
                            letGo();
                        }
                    };
                    break;
                case Player::Waits:
                    later = std::thread([&] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                        letGo();
                    });
                    break;
            }
            c.save(w);
            if (later.joinable()) {
                later.join();
            }

            ASSERT_EQ(w.tk.fileBoxes.size(), 1u);
            EXPECT_EQ(w.tk.fileBoxes[0].text.rfind(
                          std::string(c.file) + " は他のプログラムが使用中です", 0),
                      0u)
                << w.tk.fileBoxes[0].text;
            for (const auto& box : w.tk.boxes) {
                EXPECT_NE(box.text, msg::kNewPattern)
                    << "a tiling that may be known, or is, is not announced";
            }
            if (player == Player::GivesUp) {
                EXPECT_EQ(w.f.LabelMsg.text(), c.notSaved);
                EXPECT_EQ(test::readAll(file), c.before);
            } else {
                EXPECT_NE(w.f.LabelMsg.text(), c.notSaved);
                EXPECT_EQ(test::readAll(file), c.after);
            }
            EXPECT_EQ(test::entriesOf(w.dir.path()),
                      (std::vector<std::string>{kDailyFileName, kHistoryFileName, kRegisterFileName,
                                                kScoreFileName}));
        }
    }
}

// The window waits for a held file on a thread of its own: a lock that thread's try takes is the
// save's (a flock belongs to the open file, not to a thread), on the file the name holds once the
// holder let go, a replace of the holder's included. A wait given up after its try took the lock
// leaves the file free: a lock kept would block every later save while the game runs.
TEST(TwoCopiesTest, ALockTakenOffTheSavingThreadIsTheSaves) {
    test::TempDir dir;
    const fs::path file = dir.path() / kScoreFileName;
    test::writeAll(file, "old\r\n");
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "given up" : "waited for");
        auto holder = std::make_unique<LockedFile>(file);
        ASSERT_TRUE(holder->locked());
        const LockWait onAnotherThread = [&](const std::function<bool()>& attempt) {
            bool over = false;
            std::thread tries([&] {
                over = attempt();  // still held
                holder->replace("holder's\r\n");
                holder.reset();
                while (!over) {
                    over = attempt();
                }
            });
            tries.join();
            return over && !givenUp;
        };
        LockedFile save(file, onAnotherThread);
        LockedFile other(file);
        if (givenUp) {
            EXPECT_EQ(save.state(), LockedFile::State::Busy);
            EXPECT_TRUE(other.locked());
            continue;
        }
        ASSERT_TRUE(save.locked());
        EXPECT_EQ(other.state(), LockedFile::State::Busy);
        LineReader reader = save.read();
        std::string line;
        ASSERT_TRUE(reader.next(line));
        EXPECT_EQ(line, "holder's");
    }
}

// A copy that hangs after its replace still holds the old file, which the name no longer
// holds: the save goes on with the new file at the next try rather than wait for the old one.
TEST(TwoCopiesTest, AHolderOfAReplacedFileIsNotWaitedFor) {
    test::RecordsWorld w;
    const fs::path file = w.records.daily.file();
    test::writeAll(file, "20270101 90\r\n");
    LockedFile holder(file);
    ASSERT_TRUE(holder.locked());
    w.tk.fileAnswers = {test::FakeToolkit::FileAnswer::Retry,
                        test::FakeToolkit::FileAnswer::Cancel};
    w.tk.onFileAnswer = [&](test::FakeToolkit::FileAnswer) {
        if (test::readAll(file) != "20270102 5\r\n") {
            ASSERT_TRUE(holder.replace("20270102 5\r\n"));  // and hangs, the old file held
        }
    };
    w.records.daily.recordTime(20270101, 30);
    EXPECT_EQ(w.tk.fileBoxes.size(), 1u);
    EXPECT_EQ(test::readAll(file), "20270102 5\r\n20270101 30\r\n");
}

}  // namespace
}  // namespace vuxa
