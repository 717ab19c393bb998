#include "solutions/record_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vuxa {
namespace {

constexpr const char* kExample = "P-112 101 -37-194  30 250-160 300  83  50 222 261";

// The example tiling's placements: position codes, then canonical orientations.
constexpr Placements kExamplePlacements = {{-11, 10, -3, -19, 3, 25, -16, 30, 8, 5, 22, 26},
                                           {2, 1, 7, 4, 0, 0, 0, 0, 3, 0, 2, 1}};

TEST(RecordTextTest, FieldsWriteTheCodeWithASignPlaceAndTheOrientation) {
    struct Case {
        std::int16_t position, orientation;
        const char* field;
    };
    const Case cases[] = {
        {13, 5, " 135"}, {5, 5, "  55"},   {0, 0, "  00"},   {-2, 3, " -23"},  {-12, 0, "-120"},
        {36, 7, " 367"}, {-21, 1, "-211"}, {-99, 4, "-994"}, {999, 6, "9996"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pieceFieldText(c.position, c.orientation), c.field)
            << c.position << " " << c.orientation;
    }
}

TEST(RecordTextTest, WorkedExampleBothWays) {
    EXPECT_EQ(recordText(kExamplePlacements), kExample);
    const std::optional<Placements> read = readRecordText(kExample);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, kExamplePlacements);
}

TEST(RecordTextTest, LinesOfAnotherShapeAreNotRead) {
    const std::string example = kExample;
    struct Case {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"empty", ""},
        {"one short", example.substr(0, 48)},
        {"one long", example + " "},
        {"carriage return left on", example + "\r"},
        {"no P", "Q" + example.substr(1)},
        {"a letter in a code", example.substr(0, 2) + "x" + example.substr(3)},
        {"a letter for an orientation", example.substr(0, 4) + "x" + example.substr(5)},
        {"minus after a digit", "P 1-2" + example.substr(5)},
        {"two minus signs", "P--12" + example.substr(5)},
        {"a code of blanks", "P   2" + example.substr(5)},
        {"a blank orientation", example.substr(0, 4) + " " + example.substr(5)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(readRecordText(c.line).has_value()) << c.what;
    }
}

}  // namespace
}  // namespace vuxa
