#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/core_world.h"
#include "tests/support/practice_tiling.h"
#include "tests/support/tiling.h"

namespace vuxa {
namespace {

class PracticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.load();
        w.game.menuOmake_Click();
    }

    void start(std::initializer_list<double> randoms) {
        for (double r : randoms) {
            w.tk.randoms.push_back(r);
        }
        w.game.ComStart_Click();
    }

    test::CoreWorld w;
};

TEST_F(PracticeTest, StartDrawsAgainUntilATargetHasAnOutline) {
    // 3/12, 5/12 and 10/12 would be N, V and W; each draw is re-seeded.
    start({3.5 / 12, 5.5 / 12, 10.5 / 12, 7.5 / 12});
    EXPECT_EQ(w.g.TargetNo, 7);
    EXPECT_EQ(w.tk.reseeds, 4);
    for (int k = 0; k < kBoardCells; ++k) {
        const bool inside = w.tables.insideTarget(7, k);
        EXPECT_EQ(w.f.ImageBase[k].Tag, inside ? -1 : 99) << k;
        EXPECT_EQ(w.f.ImageBase[k].picture.kind, inside ? PictureKind::Gray : PictureKind::Normal);
    }
    for (int t = 0; t < kPieceCount; ++t) {
        EXPECT_EQ(w.f.ImageGaid[t].Visible, t != 3 && t != 5 && t != 10) << t;
    }
    EXPECT_EQ(w.g.CurPiece, 2);
    EXPECT_EQ(w.g.CurPos, -21);
    EXPECT_EQ(w.cursorCells(), (std::vector<int>{0, 1, 2, 10, 11}));
}

TEST_F(PracticeTest, TheWaitingPieceIsBlockedOnEveryTarget) {
    start({0.0});
    for (std::int16_t t = 0; t < kTargetCount; ++t) {
        if (!isPracticeTarget(t)) {
            continue;
        }
        w.game.imageGaid_Click(t);
        EXPECT_EQ(w.g.TargetNo, t);
        w.game.comFix_Click();
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap) << t;
        EXPECT_EQ(w.g.PracticeCount, 0);
    }
}

TEST_F(PracticeTest, EveryOutlineFillsWithFourPAndEndsTheGame) {
    start({0.0});
    for (std::int16_t t = 0; t < kTargetCount; ++t) {
        if (!isPracticeTarget(t)) {
            continue;
        }
        SCOPED_TRACE(t);
        w.game.Counter_Timer();
        w.game.imageGaid_Click(t);  // restarts at once, no question
        EXPECT_EQ(w.g.ElapsedSec, 0);
        EXPECT_TRUE(w.f.Counter.Enabled);
        const auto pieces = test::tileWithP(w.tables, t);
        ASSERT_EQ(pieces.size(), 4u);
        bool linesBeforeBox = false;
        w.tk.onBox = [&](const test::FakeToolkit::Box&) {
            linesBeforeBox = w.f.PicGameLines != BorderLines{} && !w.f.Counter.Enabled;
        };
        const std::size_t boxes = w.tk.boxes.size();
        for (int n = 0; n < 4; ++n) {
            w.fix(2, pieces[n].code, pieces[n].dir);
            EXPECT_EQ(w.g.PracticeCount, n + 1);
            EXPECT_EQ(
                w.f.ImageBase[*test::cellsOf(w.tables, 2, pieces[n].dir, pieces[n].code).begin()]
                    .Tag,
                n + 1);
        }
        ASSERT_EQ(w.tk.boxes.size(), boxes + 1);
        EXPECT_EQ(w.tk.boxes.back().text, msg::kCompleted);
        EXPECT_TRUE(linesBeforeBox);
        EXPECT_EQ(w.g.InGame, 1);
        EXPECT_EQ(w.g.CurPiece, 2);
        EXPECT_FALSE(w.f.ImageBase[0].Visible);
    }
    EXPECT_TRUE(w.tk.prompts.empty()) << "practice keeps no score";
    EXPECT_EQ(w.ends.completed, 0) << "a practice board never reaches the register";
}

TEST_F(PracticeTest, AfterTheEnd) {
    start({0.0});
    w.game.imageGaid_Click(6);
    for (const auto& p : test::tileWithP(w.tables, 6)) {
        w.fix(2, p.code, p.dir);
    }
    ASSERT_EQ(w.tk.boxes.size(), 1u);
    // A fix with the cursor hidden covers nothing, counts, and ends the game again.
    w.game.comFix_Click();
    EXPECT_EQ(w.g.PracticeCount, 5);
    EXPECT_EQ(w.tk.boxes.size(), 2u);
    // A move shows the P again; its fix is refused: every cell is taken.
    w.game.ComMove1_Click(3);
    EXPECT_EQ(w.cursorCells().size(), 5u);
    w.game.comFix_Click();
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap);
    w.game.imageBase_Click(0);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoPickUpInPractice);
}

// The refusals read alike in Japanese over blocked cells and over a piece, but are told apart,
// so the English can say which: a fix over the outline's surround, a click on it (which the
// English leaves unsaid), against a fix over a practice piece and a click on one.
TEST_F(PracticeTest, BlockedCellsAreToldFromPieces) {
    start({0.0});
    w.game.imageGaid_Click(2);  // the P's outline: rows 1 and 2 from column 2 to 7 lie inside
    w.fix(2, -9, 0);            // cells 12, 13, 14, 22, 23
    ASSERT_EQ(w.g.PracticeCount, 1);
    const struct {
        const char* name;
        int code;
        Text refusal;
    } fixes[] = {
        {"the corner, blocked only", -21, msg::kBlockedArea},
        {"over the first piece", -9, msg::kOverlap},
        {"over blocked cells and the piece: the piece is told", -11, msg::kOverlap},
    };
    for (const auto& c : fixes) {
        w.fix(2, c.code, 0);
        EXPECT_EQ(w.f.LabelMsg.message(), c.refusal) << c.name;
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap) << c.name;
        EXPECT_EQ(w.g.PracticeCount, 1) << c.name;
    }
    EXPECT_NE(Text(msg::kBlockedArea), Text(msg::kOverlap));

    w.game.imageBase_Click(59);
    EXPECT_EQ(w.f.LabelMsg.message(), Text::japaneseOnly(msg::kNoPickUpInPractice));
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoPickUpInPractice);
    w.game.imageBase_Click(12);
    EXPECT_EQ(w.f.LabelMsg.message(), Text(msg::kNoPickUpInPractice));
    EXPECT_EQ(w.f.ImageBase[12].Tag, 1);
}

TEST_F(PracticeTest, ModeSwitchedDuringPractice) {
    start({0.0});
    w.game.imageGaid_Click(6);
    const auto pieces = test::tileWithP(w.tables, 6);
    w.game.menuNormal_Click();
    w.fix(2, pieces[0].code, pieces[0].dir);
    EXPECT_EQ(w.g.PracticeCount, 1) << "still a practice fix";
    EXPECT_TRUE(w.f.ImageGaid[2].Visible);
    w.game.imageBase_Click(20);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoPickUpInPractice) << "a tag 99 never indexes Placement";
    for (int n = 1; n < 4; ++n) {
        w.fix(2, pieces[n].code, pieces[n].dir);
    }
    EXPECT_TRUE(w.tk.prompts.empty()) << "a practice board never reaches the score table";
    EXPECT_EQ(w.ends.completed, 0) << "a practice board never reaches the register";
    // The next start follows the mode now chosen.
    w.tk.randoms.push_back(0.0);
    w.game.ComStart_Click();
    EXPECT_EQ(w.f.ImageBase[20].Tag, -1);
    EXPECT_EQ(w.g.CurPos, 13);
}

// A stored practice game loads with no outline drawn: every cell blocked and shown covered, the
// guides of the targets without an outline hidden, until Start draws one. The same whether the
// piece tables were made before the load or after it.
TEST(PracticeLoadTest, EveryCellBlockedUntilTheFirstStart) {
    for (const bool tablesFirst : {false, true}) {
        for (const std::int16_t style : {std::int16_t{0}, std::int16_t{1}}) {
            test::CoreWorld w;
            if (tablesFirst) {
                w.game.InitTables();
            }
            w.load(1, style);
            const std::string row =
                "tables first " + std::to_string(tablesFirst) + ", style " + std::to_string(style);
            for (int k = 0; k < kBoardCells; ++k) {
                EXPECT_EQ(w.f.ImageBase[k].Tag, kBlockedTag) << row << ", cell " << k;
                EXPECT_TRUE(w.f.ImageBase[k].Visible) << row << ", cell " << k;
                EXPECT_EQ(w.f.ImageBase[k].picture.kind,
                          style == 1 ? PictureKind::Mask : PictureKind::Normal)
                    << row << ", cell " << k;
            }
            for (int t = 0; t < kPieceCount; ++t) {
                EXPECT_EQ(w.f.ImageGaid[t].Visible, isPracticeTarget(t)) << row << ", guide " << t;
            }
            EXPECT_TRUE(w.cursorCells().empty()) << row;
            // Start draws the outline from the tables.
            w.tk.randoms.push_back(6.5 / 12);
            w.game.ComStart_Click();
            for (int k = 0; k < kBoardCells; ++k) {
                EXPECT_EQ(w.f.ImageBase[k].Tag,
                          w.tables.insideTarget(6, k) ? kFreeTag : kBlockedTag)
                    << row << ", cell " << k;
            }
        }
    }
}

}  // namespace
}  // namespace vuxa
