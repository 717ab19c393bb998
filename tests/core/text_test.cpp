#include "core/text.h"

#include <gtest/gtest.h>

namespace vuxa {
namespace {

TEST(TextTest, TheJapaneseIsTheTemplateWithItsArguments) {
    const struct {
        const char* name;
        Text text;
        const char* japanese;
    } cases[] = {
        {"no arguments", Text("ゲーム中以外は無効です"), "ゲーム中以外は無効です"},
        {"numbers in order", Text(" %1分 %2秒").arg(1).arg(5), " 1分 5秒"},
        {"places out of order", Text("%2 / %1").arg(3).arg(4), "4 / 3"},
        {"a negative number keeps its sign", Text("残り %1 個").arg(-2), "残り -2 個"},
        {"a text inside a text", Text("登録済みの向き：%1").arg(Text("%1・%2").arg("A").arg("B")),
         "登録済みの向き：A・B"},
        {"an argument's own place is not filled", Text("%1%2").arg(Text::verbatim("%2")).arg(7),
         "%27"},
        {"a place without its argument stays", Text("%1 / %2").arg(9), "9 / %2"},
        {"a verbatim text has no places", Text::verbatim("100%1"), "100%1"},
        {"empty", Text(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text.text(), c.japanese) << c.name;
    }
}

// The window repaints a message when its template or arguments change, even where the Japanese
// reads the same: the English may not.
TEST(TextTest, TextsAreEqualByTemplateAndArguments) {
    EXPECT_EQ(Text("%1 通り").arg(3), Text("%1 通り").arg(3));
    EXPECT_NE(Text("%1 通り").arg(3), Text("%1 通り").arg(4));
    EXPECT_NE(Text("3 通り"), Text::verbatim("3 通り"));
    EXPECT_NE(Text("%1%2").arg(1).arg(2), Text("%1").arg(12));
    EXPECT_EQ(Text(""), Text());
    // A disambiguation or the Japanese-only mark makes a text of its own with the same Japanese.
    const Text disambiguated(VUXA_TR_DISAMBIGUATED("重なっています", "blocked area"));
    EXPECT_EQ(disambiguated.text(), "重なっています");
    EXPECT_EQ(disambiguated.disambiguation(), "blocked area");
    EXPECT_NE(disambiguated, Text("重なっています"));
    EXPECT_EQ(disambiguated, Text(VUXA_TR_DISAMBIGUATED("重なっています", "blocked area")));
    EXPECT_EQ(Text::japaneseOnly("重なっています").text(), "重なっています");
    EXPECT_NE(Text::japaneseOnly("重なっています"), Text("重なっています"));
}

}  // namespace
}  // namespace vuxa
