#include <gtest/gtest.h>

#include "tests/support/fixture.h"
#include "tests/support/tiling.h"
#include "ui/hints.h"

namespace vuxa {
namespace {

// "読み上げ" through the front, as the window runs each handler.
class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.load();
        w.form.menuSpeech_Click();
        w.start();
        w.tk.spoken.clear();
    }
    // What the handler made the game say; nothing is one empty text.
    std::string said(const std::function<void()>& handler) {
        w.tk.spoken.clear();
        w.run(handler);  // a handler may clear the phrases itself to keep only its last
        std::string all;
        for (const std::string& phrase : w.tk.spoken) {
            all += (all.empty() ? "" : " | ") + phrase;
        }
        return all;
    }

    test::World w;
};

TEST_F(SpeechTest, EachCommandSaysWhatItDid) {
    const auto places = test::placementsOf(w.tables, test::kExample);
    // The I of the example tiling lies along the top row's left: row 1, column 1 at its first cell.
    w.game.putInCursor(6, static_cast<std::int16_t>(places[6].code),
                       static_cast<std::int16_t>(places[6].dir));
    const int first = firstCellOf(w.game, 6, places[6].dir, places[6].code);
    const std::string fixed = said([&] { w.form.comFix_Click(); });
    EXPECT_EQ(fixed, "I を " + std::to_string(first / 10 + 1) + " 行 " +
                         std::to_string(first % 10 + 1) + " 列に置きました");

    const struct {
        const char* name;
        std::function<void()> handler;
        std::string phrase;
    } rows[] = {
        // The X from the guide lies with its box at row 2, column 4: its top cell at row 3,
        // column 6.
        {"a guide choice names the piece and its place", [&] { w.form.imageGaid_Click(4); },
         "X を選びました。3 行 6 列"},
        // The X from the guide, its box at row 2, column 4: one row down, its top cell lies at
        // row 4, column 6.
        {"a move says where the piece is now", [&] { w.form.ComMove1_Click(3); }, "4 行 6 列"},
        {"a refused move says which way",
         [&] {
             while (w.g.MoveBlocked == 0) {
                 w.tk.spoken.clear();
                 w.run([&] { w.form.ComMove1_Click(0); });
             }
         },
         "上に動かせません"},
        {"an overlap",
         [&] {
             w.game.putInCursor(4, static_cast<std::int16_t>(places[6].code - 1), 0);
             w.form.comFix_Click();
         },
         "重なっています"},
        {"a pick-up", [&] { w.form.imageBase_Click(static_cast<std::int16_t>(first)); },
         "I を外しました"},
        {"an undo names what it undid", [&] { w.form.menuUndo_Click(); },
         "元に戻しました：I を " + std::to_string(first / 10 + 1) + " 行 " +
             std::to_string(first % 10 + 1) + " 列に置きました"},
        {"a redo names what it did again", [&] { w.form.menuRedo_Click(); },
         "やり直しました：I を外しました"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(said(row.handler), row.phrase);
    }
    // A refusal of the menus is the message line, said as it is.
    w.tk.answers.push_back(Answer::Yes);
    w.run([&] { w.form.menuPatern_Click(); });
    EXPECT_EQ(said([&] { w.form.menuUndo_Click(); }), msg::kNotInGame);
}

// What the player hears of the steps that said nothing before: the start, a letter, the
// pause, the hint, and a refusal as often as it is made.
TEST_F(SpeechTest, EveryStepIsHeard) {
    const Position start = w.game.position();
    const int first = firstCellOf(w.game, start.piece, start.orientation, start.code);
    const std::string at =
        std::to_string(first / 10 + 1) + " 行 " + std::to_string(first % 10 + 1) + " 列";
    const std::string letter(1, kPieceLetters[static_cast<std::size_t>(start.piece)]);
    const struct {
        const char* name;
        std::function<void()> handler;
        std::string phrase;
    } rows[] = {
        {"the start names the first piece and its place",
         [&] {
             w.tk.randoms.push_back(0.0);
             w.form.ComStart_Click();
         },
         "スタート。" + letter + " が " + at + "にあります"},
        // From the guide the L's box lies at row 2, column 4; its first cell at row 3, column 5.
        {"a letter chooses its piece", [&] { w.form.choosePiece(7); }, "L を選びました。3 行 5 列"},
        {"the pause", [&] { w.form.menuPause_Click(); }, "一時停止しました"},
        {"and its end", [&] { w.form.menuPause_Click(); }, "再開しました"},
        {"nothing to undo", [&] { w.form.menuUndo_Click(); }, msg::kNothingToUndo},
        {"said again when asked again", [&] { w.form.menuUndo_Click(); }, msg::kNothingToUndo},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(said(row.handler), row.phrase);
    }
    // The hint names the piece and its place, and the first one what it costs.
    const std::string hint = said([&] { w.form.menuHint_Click(); });
    const Position given = w.game.position();
    const int cell = firstCellOf(w.game, given.piece, given.orientation, given.code);
    EXPECT_EQ(hint, std::string("ヒント：") + kPieceLetters[static_cast<std::size_t>(given.piece)] +
                        " を " + std::to_string(cell / 10 + 1) + " 行 " +
                        std::to_string(cell % 10 + 1) + " 列に置けば完成できます。" +
                        msg::kHintedNotRanked);
}

// The hint that names a piece is said as the line shows it, again when asked again; the hint
// that then places it says where, and nothing of the cost, told already.
TEST_F(SpeechTest, TheNamedPieceIsSaidAsShown) {
    const std::string named = said([&] { w.form.menuNameHint_Click(); });
    const int piece = w.game.namedPiece();
    ASSERT_GE(piece, 0);
    const std::string letter(1, kPieceLetters[static_cast<std::size_t>(piece)]);
    EXPECT_EQ(named, w.f.LabelMsg.text());
    EXPECT_EQ(named, "ヒント：左上の空きには " + letter +
                         " が入ります（ヒントを使ったゲームはスコアに記録されません）");
    EXPECT_EQ(said([&] { w.form.menuNameHint_Click(); }),
              "ヒント：左上の空きには " + letter + " が入ります");
    EXPECT_EQ(said([&] { w.form.menuNameHint_Click(); }),
              "ヒント：左上の空きには " + letter + " が入ります")
        << "said again when asked again";
    const std::string placed = said([&] { w.form.menuHint_Click(); });
    const Position given = w.game.position();
    const int cell = firstCellOf(w.game, given.piece, given.orientation, given.code);
    EXPECT_EQ(placed, "ヒント：" + letter + " を " + std::to_string(cell / 10 + 1) + " 行 " +
                          std::to_string(cell % 10 + 1) + " 列に置けば完成できます");
}

// The phrases of one step follow each other; only a step's first phrase cuts off the last.
TEST_F(SpeechTest, OnlyANewStepCutsOff) {
    w.run([&] { w.form.menuCount_Click(); });
    w.game.putInCursor(6, 0, 1);
    w.tk.speechSteps = 0;
    said([&] {
        w.form.comFix_Click();
        w.form.Counter_Timer();
    });
    EXPECT_EQ(w.tk.speechSteps, 1);
    said([&] { w.form.ComMove1_Click(0); });
    EXPECT_EQ(w.tk.speechSteps, 2);
}

TEST_F(SpeechTest, TheCountIsSaidWithTheStep) {
    w.run([&] { w.form.menuCount_Click(); });
    w.game.putInCursor(6, 0, 1);  // an upright I in the third column
    const std::string phrase = said([&] { w.form.comFix_Click(); });
    EXPECT_EQ(phrase, "I を 1 行 3 列に置きました。" + w.f.LabelMsg.text());
    EXPECT_NE(w.f.LabelMsg.text().find("通り"), std::string::npos);
}

TEST_F(SpeechTest, TheClockIsSaidEachMinute) {
    std::vector<std::string> minutes;
    for (int second = 1; second <= 125; ++second) {
        const std::string phrase = said([&] { w.form.Counter_Timer(); });
        if (!phrase.empty()) {
            minutes.push_back(phrase);
        }
    }
    EXPECT_EQ(minutes, (std::vector<std::string>{"1 分経過", "2 分経過"}));
}

TEST_F(SpeechTest, TheKeysSayWithoutChangingAnything) {
    w.run([&] { w.fix(6, 0, 1); });  // an upright I in the third column
    w.game.putInCursor(7, 13, 0);    // the L, its box's middle on row 4, column 6
    const Position before = w.game.position();
    EXPECT_EQ(said([&] { w.form.speakCursor(); }), "カーソル：L、3 行 5 列");
    EXPECT_EQ(said([&] { w.form.speakRow(); }),
              "4 行：空き、空き、I、空き、カーソル、カーソル、カーソル、カーソル、空き、空き");
    EXPECT_EQ(said([&] { w.form.speakColumn(); }), "6 列：空き、空き、空き、カーソル、空き、空き");
    const std::string left = said([&] { w.form.speakPiecesLeft(); });
    EXPECT_EQ(left, "残りのピース：F、L、N、P、T、U、V、W、X、Y、Z");
    EXPECT_EQ(said([&] { w.form.speakTime(); }), "経過時間：0 秒");
    EXPECT_EQ(w.game.position(), before);
    // Over a fixed piece, which piece lies over which, as the board's cell says.
    w.game.putInCursor(7, 0, 0);  // one cell of the L over the I in the third column
    EXPECT_EQ(said([&] { w.form.speakColumn(); }),
              "3 列：I、I、カーソル L、I と重なり、I、I、空き");
}

TEST_F(SpeechTest, NothingIsSaidWithSpeechOff) {
    w.form.menuSpeech_Click();
    w.game.putInCursor(6, 0, 1);
    EXPECT_EQ(said([&] { w.form.comFix_Click(); }), "");
    // A screen reader, if one listens, is still told the fix and what undo and redo did.
    said([&] { w.form.menuUndo_Click(); });
    said([&] { w.form.menuRedo_Click(); });
    EXPECT_EQ(w.tk.confirmed,
              (std::vector<std::string>{"I を置きました", "元に戻しました：I を外しました",
                                        "やり直しました：I を 1 行 3 列に置きました"}));
    EXPECT_EQ(said([&] { w.form.speakCursor(); }), "");
    for (int second = 0; second < 60; ++second) {
        EXPECT_EQ(said([&] { w.form.Counter_Timer(); }), "");
    }
}

}  // namespace
}  // namespace vuxa
