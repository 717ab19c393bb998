#include "ui/collection.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "records/data_file.h"
#include "records/patterns.h"
#include "tests/support/files.h"
#include "tests/support/records_world.h"

namespace vuxa {
namespace {

constexpr const char* kExample = "P-112 101 -37-194  30 250-160 300  83  50 222 261";
// The same tiling with U in orientation 7, which has the cells of its canonical 1.
constexpr const char* kExampleU7 = "P-112 107 -37-194  30 250-160 300  83  50 222 261";

const Solutions& solutions() {
    return Solutions::shared();
}

int exampleTiling() {
    return *solutions().find(kExample);
}

std::string imageRecord(int symmetry) {
    return solutions().record(Solutions::imageOf(exampleTiling(), symmetry));
}

std::string lines(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& r : records) {
        text += r + "\r\n";
    }
    return text;
}

struct RegisterFile {
    test::TempDir dir;
    std::filesystem::path path = dir.path() / kRegisterFileName;

    Collection read(const std::vector<std::string>& records) {
        test::writeAll(path, lines(records));
        return readCollection(path, solutions());
    }
};

std::string heading(int classes, int tilings) {
    return "発見した解：" + std::to_string(classes) + " / 2339（鏡像と回転を区別すると " +
           std::to_string(tilings) + " / 9356）";
}

TEST(CollectionTest, ExampleWithItsMirrorAndHalfTurnIsOneClassOfThreeImages) {
    RegisterFile file;
    const Collection c =
        file.read({kExample, imageRecord(kMirrorLeftRight), imageRecord(kHalfTurn)});

    EXPECT_FALSE(c.failed);
    EXPECT_EQ(c.lines, 3);
    EXPECT_EQ(c.unreadable, 0);
    EXPECT_EQ(c.classesFound(), 1);
    EXPECT_EQ(c.tilingsFound(), 3);
    EXPECT_EQ(collectionHeading(c).text(), heading(1, 3));

    const TilingName name = Solutions::nameOf(exampleTiling());
    const int own = name.image;
    EXPECT_EQ(c.imagesOf(name.classNumber),
              (1 << own) | (1 << (own ^ kMirrorLeftRight)) | (1 << (own ^ kHalfTurn)));
    // Nothing lands in any other class.
    for (int cls = 1; cls <= Solutions::kClassCount; ++cls) {
        if (cls != name.classNumber) {
            ASSERT_EQ(c.imagesOf(cls), 0) << cls;
        }
    }
}

TEST(CollectionTest, ATilingRegisteredTwiceCountsOnce) {
    // Once word for word, once with another orientation number for the same cells of U.
    RegisterFile file;
    const Collection c = file.read({kExample, kExample, kExampleU7, imageRecord(kMirrorUpDown)});

    EXPECT_EQ(c.lines, 4);
    EXPECT_EQ(c.unreadable, 0);
    EXPECT_EQ(c.classesFound(), 1);
    EXPECT_EQ(c.tilingsFound(), 2);
    EXPECT_EQ(collectionHeading(c).text(), heading(1, 2));
}

TEST(CollectionTest, LinesThatAreNoTilingAreUnreadableAndPlacedNowhere) {
    std::string overlapping = kExample;
    overlapping.replace(1 + 4 * 1, 4, " -37");  // U on P's place
    std::string offBoard = kExample;
    offBoard.replace(1 + 4 * 6, 4, " 360");  // I lying across the bottom edge
    std::string badOrientation = kExample;
    badOrientation.replace(1 + 4 * 4, 4, "  38");  // X in an orientation that does not exist
    const std::vector<std::string> junk = {
        "",
        "P",
        "hello",
        std::string(kExample) + " ",
        " " + std::string(kExample).substr(1),
        std::string(kExample).substr(0, 48),
        overlapping,
        offBoard,
        badOrientation,
        std::string(kExample) + std::string(5000, '0'),
        std::string(49, 'P'),
    };
    for (const std::string& line : junk) {
        ASSERT_FALSE(solutions().find(line).has_value()) << '"' << line << '"';
    }

    RegisterFile file;
    std::vector<std::string> records = junk;
    records.push_back(imageRecord(kMirrorLeftRight));
    const Collection c = file.read(records);

    EXPECT_FALSE(c.failed);
    EXPECT_EQ(c.lines, static_cast<int>(records.size()));
    EXPECT_EQ(c.unreadable, static_cast<int>(junk.size()));
    EXPECT_EQ(c.classesFound(), 1);
    EXPECT_EQ(c.tilingsFound(), 1);
    EXPECT_EQ(collectionHeading(c).text(), heading(1, 1));
    EXPECT_EQ(unreadableText(c).text(), "読み取れない行（表示しません）：11 行");
}

TEST(CollectionTest, AnEmptyOrMissingRegisterHasFoundNothing) {
    RegisterFile file;
    for (const bool exists : {false, true}) {
        if (exists) {
            test::writeAll(file.path, "");
        }
        const Collection c = readCollection(file.path, solutions());
        EXPECT_FALSE(c.failed) << exists;
        EXPECT_EQ(c.lines, 0) << exists;
        EXPECT_EQ(collectionHeading(c).text(), heading(0, 0)) << exists;
        EXPECT_EQ(unreadableText(c).text(), "") << exists;
    }
}

TEST(CollectionTest, ARegisterNotReadToItsEndShowsNothingAsFound) {
    // A register that cannot be read at all.
    test::TempDir dir;
    const std::filesystem::path folder = dir.path() / kRegisterFileName;
    std::filesystem::create_directory(folder);
    const Collection unreadable = readCollection(folder, solutions());
    EXPECT_TRUE(unreadable.failed);
    EXPECT_EQ(collectionHeading(unreadable).text(), msg::kRegisterNotRead);

    // A read cut short: what was read before is only part of the register.
    RegisterFile file;
    test::writeAll(file.path, lines({kExample, "junk", imageRecord(kHalfTurn)}));
    std::stop_source stop;
    stop.request_stop();
    const Collection cut = readCollection(file.path, solutions(), stop.get_token());
    EXPECT_TRUE(cut.failed);
    EXPECT_EQ(cut.classesFound(), 0);
    EXPECT_EQ(cut.tilingsFound(), 0);
    EXPECT_EQ(collectionHeading(cut).text(), msg::kRegisterNotRead);
    EXPECT_EQ(unreadableText(cut).text(), "");
}

TEST(CollectionTest, FoundImagesAreListedInImageOrder) {
    const struct {
        std::uint8_t images;
        const char* text;
    } cases[] = {
        {0, "未発見の解です"},
        {1 << kIdentity, "登録済みの向き：そのまま"},
        {1 << kMirrorUpDown, "登録済みの向き：上下反転"},
        {(1 << kHalfTurn) | (1 << kMirrorLeftRight) | (1 << kIdentity),
         "登録済みの向き：そのまま・左右反転・180度回転"},
        {0xF, "登録済みの向き：そのまま・左右反転・上下反転・180度回転"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foundImagesText(c.images).text(), c.text) << int{c.images};
    }
}

}  // namespace
}  // namespace vuxa
