/*
 * Checks CSV reading from a single row up to a resource file, and the counter behind ObjectID. The
 * row test follows the position that ParseCSVline takes and moves on, and the table test sends
 * whole texts through ReadCSV. The CsvFile tests lay a small table in the test's data folder and
 * point the static asset root at it until TearDown.
 */
#include "core/CsvParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ObjectID.h"
#include "engine/storage/AssetFolder.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Core {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvParser, ParsesOneRowFromTheGivenPosition) {
    const struct {
        const char* name;
        std::string text;
        Fields fields;
        std::size_t end;  // where the next row starts
    } cases[] = {
        {"quoted field holding the separator", "a,\"b,c\",d", {"a", "b,c", "d"}, 9},
        {"quoted field ending in a doubled quote", "a,\"x\"\"\",c", {"a", "x\"", "c"}, 9},
        {"doubled quotes inside a quoted field", "\"say \"\"hi\"\" now\"", {"say \"hi\" now"}, 16},
        {"line break inside quotes", "\"l1\nl2\",z\nnext", {"l1\nl2", "z"}, 10},
        {"the row ends at a line break", "a,b\nc,d", {"a", "b"}, 4},
        {"empty fields between separators", "a,,b", {"a", "", "b"}, 4},
        {"a final separator adds no field", "a,b,", {"a", "b"}, 4},
        {"a lone quote stays", "\"", {"\""}, 1},
        {"doubled quotes outside a quoted section become one", "a\"\"b", {"a\"b"}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ParseCSVline moves this past the row and the line break that ends it: "a,b\nc,d" leaves
        // it at 4, the index of c.
        std::size_t at = 0;
        EXPECT_EQ(CsvParser::ParseCSVline(c.text, at), c.fields);
        EXPECT_EQ(at, c.end);
    }

    const std::string text = "skip;a;b";
    // Index 5 is the a after "skip;", so nothing before the starting position may show up in the
    // fields.
    std::size_t at = 5;
    EXPECT_EQ(CsvParser::ParseCSVline(text, at, ';'), (Fields{"a", "b"}));
}

TEST(CsvParser, ReadsEveryRowOfATable) {
    EXPECT_EQ(CsvParser::ReadCSV("id,name\n1,\"Red, dark\"\n2,Blue\n"),
              (std::vector<Fields>{{"id", "name"}, {"1", "Red, dark"}, {"2", "Blue"}}));
    EXPECT_TRUE(CsvParser::ReadCSV("").empty());
}

TEST(CsvParser, ArrayContainsIgnoresLetterCase) {
    const std::vector<std::string> words = {"Boss", "ghost"};
    // The text is searched for each word, not the other way round: "bossfight" matches because it
    // contains "Boss" in another case.
    EXPECT_TRUE(CsvParser::ArrayContains("the GHOST wheel", words));
    EXPECT_TRUE(CsvParser::ArrayContains("bossfight", words));
    EXPECT_FALSE(CsvParser::ArrayContains("dragon", words));
    EXPECT_FALSE(CsvParser::ArrayContains("anything", {}));
}

TEST(ObjectID, CountsUpFromZeroAfterAReset) {
    // Moves the counter on first, so the zero below can only come from the reset.
    ObjectID::nextNumber();
    ObjectID::reset();
    EXPECT_EQ(ObjectID::nextNumber(), 0);
    EXPECT_EQ(ObjectID::nextNumber(), 1);
}

class CsvFile : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        const std::filesystem::path assets = dataFolder() / "assets";
        std::filesystem::create_directories(assets / "Resources" / "Data");
        // Binary mode keeps the stream from changing the mixed line ends. The temporary stream
        // closes at the end of the statement, so the file is complete before a test reads it.
        std::ofstream(assets / "Resources" / "Data" / "Table.txt", std::ios::binary) << "a,b\r\nc\rd\n";
        engine::AssetFolder::SetRoot(assets);
    }
    void TearDown() override {
        // The root is static and would outlive this fixture, so it is emptied before the base
        // class tears down.
        engine::AssetFolder::SetRoot({});
        WorldTest::TearDown();
    }
};

TEST_F(CsvFile, LineEndsOfTheResourceBecomeOneKind) {
    EXPECT_EQ(CsvParser::ReadCSVfile("Data/Table"), "a,b\nc\nd\n");
}

TEST_F(CsvFile, MissingResourceGivesNothing) {
    EXPECT_EQ(CsvParser::ReadCSVfile("Data/Missing"), std::nullopt);
    EXPECT_EQ(logs().ErrorCount(), 1);
}

}  // namespace
}  // namespace KelvoGame::Core
