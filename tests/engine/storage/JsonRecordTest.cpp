/*
 * Checks how JsonRecord turns structs into JSON and back, and how it treats input that does not
 * fit. Cell and Level are sample records whose fields are listed in a macro; Level holds a Cell
 * and a vector of them, so nested records are covered too. Reading goes field by field: a member
 * that is absent keeps the value the object already had, and one of the wrong type does the same
 * and logs a warning. Parse adds a nesting limit in front of this.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "engine/storage/JsonRecord.h"

namespace engine::recordtest {

// Written as numbers, so Blue is 2 in the text; a changed number would give stored records another
// meaning.
enum class Colour { Red = 0, Green = 1, Blue = 2 };

struct Cell {
    int row = 0;
    int column = 0;
    Colour colour = Colour::Red;
    bool operator==(const Cell&) const = default;
};
KELVO_RECORD(Cell, row, column, colour)

struct Level {
    // Apart from night and cells the defaults are neither zero nor empty, so a kept default can be
    // told from a value that was reset.
    std::string name = "untitled";
    int moves = 30;
    float speed = 1.5f;
    bool night = false;
    std::uint8_t episode = 1;
    std::vector<int> targets{1, 2};
    std::vector<Colour> colours{Colour::Red};
    Cell start{5, 6, Colour::Green};
    std::vector<Cell> cells;
    bool operator==(const Level&) const = default;
};
KELVO_RECORD(Level, name, moves, speed, night, episode, targets, colours, start, cells)

using Json = JsonRecord::Json;

class JsonRecordTest : public StorageTest {};

TEST_F(JsonRecordTest, WritesFieldsInDeclarationOrderAndReadsThemBack) {
    Level level;
    level.name = "Ice";
    level.speed = 0.1f;
    level.night = true;
    level.colours = {Colour::Blue, Colour::Green};
    level.cells = {{1, 2, Colour::Blue}, {3, 4, Colour::Green}};

    const Json json = level;
    // Members stand in the order of the field list, not sorted by name. The speed is written as
    // 0.1 and not with the digits of its double, 0.10000000149011612.
    EXPECT_EQ(
        json.dump(),
        R"({"name":"Ice","moves":30,"speed":0.1,"night":true,"episode":1,"targets":[1,2],"colours":[2,1],)"
        R"("start":{"row":5,"column":6,"colour":1},)"
        R"("cells":[{"row":1,"column":2,"colour":2},{"row":3,"column":4,"colour":1}]})");
    EXPECT_EQ(Json::parse(json.dump()).get<Level>(), level);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(JsonRecordTest, MissingMembersKeepTheCurrentValues) {
    EXPECT_EQ(Json::parse("{}").get<Level>(), Level{});

    Level level;
    level.moves = 99;
    level.start.row = 7;
    Json::parse(R"({"name": "Jungle", "start": {"column": 1}, "unknown": [1]})").get_to(level);
    Level expected;
    expected.name = "Jungle";
    expected.moves = 99;
    // The row was set before the read, the column comes from the text and the colour is Level's
    // default: a nested record is filled in place, not rebuilt.
    expected.start = {7, 1, Colour::Green};
    EXPECT_EQ(level, expected);
    EXPECT_TRUE(Lines().empty()) << "unknown members are not an error";
}

TEST_F(JsonRecordTest, WrongTypeLogsTheRecordAndFieldAndKeepsTheDefault) {
    // Values are not bent to fit: 2.5 and true are not ints, 3000000000 is above the int limit of
    // 2147483647, and 256 is above the 255 of a uint8_t. One bad element refuses its whole array,
    // so targets stays {1, 2}. The log names the innermost record, so a bad colour in start is
    // reported for Cell.
    const struct {
        const char* json;
        const char* record;
        const char* field;
    } cases[] = {
        {R"({"name": 3})", "Level", "\"name\""},
        {R"({"moves": "ten"})", "Level", "\"moves\""},
        {R"({"moves": 2.5})", "Level", "\"moves\""},
        {R"({"moves": 3000000000})", "Level", "\"moves\""},
        {R"({"moves": true})", "Level", "\"moves\""},
        {R"({"speed": "fast"})", "Level", "\"speed\""},
        {R"({"speed": 1e300})", "Level", "\"speed\""},
        {R"({"night": 1})", "Level", "\"night\""},
        {R"({"episode": 256})", "Level", "\"episode\""},
        {R"({"episode": -1})", "Level", "\"episode\""},
        {R"({"targets": [1, "two"]})", "Level", "\"targets\""},
        {R"({"targets": {}})", "Level", "\"targets\""},
        {R"({"colours": ["Blue"]})", "Level", "\"colours\""},
        {R"({"start": 5})", "Level", "\"start\""},
        {R"({"start": {"colour": 1.0}})", "Cell", "\"colour\""},
        {R"({"cells": "none"})", "Level", "\"cells\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        ClearLog();
        EXPECT_EQ(Json::parse(c.json).get<Level>(), Level{});
        EXPECT_TRUE(Logged(LogLevel::Warning, {"record", c.record, c.field}));
    }
}

TEST_F(JsonRecordTest, BadFieldInANestedRecordLeavesTheRestRead) {
    const Level level =
        Json::parse(R"({"moves": 12, "cells": [{"row": "x", "column": 4}, {"row": 2}]})").get<Level>();
    EXPECT_EQ(level.moves, 12);
    // An element that is an object survives its bad field: the first row falls back to 0 while
    // column 4 is kept. Absent fields take Cell's defaults.
    EXPECT_EQ(level.cells, (std::vector<Cell>{{0, 4, Colour::Red}, {2, 0, Colour::Red}}));
    EXPECT_TRUE(Logged(LogLevel::Warning, {"record Cell", "\"row\""}));
}

TEST_F(JsonRecordTest, RecordThatIsNotAnObjectKeepsItsDefaults) {
    EXPECT_EQ(Json::parse("[1, 2]").get<Level>(), Level{});
    EXPECT_TRUE(Logged(LogLevel::Warning, {"record Level", "expected an object"}));
}

TEST_F(JsonRecordTest, FloatsAreWrittenInTheirShortestFormAndReadBackExactly) {
    // A float cannot hold 16777217, which is 2^24 + 1, so that value is already 16777216 before it
    // is written.
    for (const float value : {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-38f, 3.4028235e38f, -2.5f}) {
        SCOPED_TRACE(value);
        const std::string text = JsonRecord::Write(value).dump();
        EXPECT_LE(text.size(), 15u) << text;
        float back = 0.0f;
        ASSERT_TRUE(JsonRecord::Read(Json::parse(text), back));
        EXPECT_EQ(back, value);
    }
}

// Nesting is what a stack-walking reader cannot survive; strings that look like nesting are text.
TEST_F(JsonRecordTest, ParseRefusesNestingBeyondTheLimitAndNothingElseOfIt) {
    const auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
    };
    // The unclosed million must report its depth and not a syntax error, so the limit has to act
    // before the end of the text is reached. The string case ends in an escaped quote, which must
    // not be taken for the closing one.
    const struct {
        const char* name;
        std::string text;
        bool parses;
        const char* error;
    } cases[] = {
        {"arrays at the limit", nested(JsonRecord::kMaxDepth, '[', ']'), true, ""},
        {"arrays past the limit", nested(JsonRecord::kMaxDepth + 1, '[', ']'), false,
         "nested deeper than 64"},
        {"a million arrays, cut short", std::string(1000000, '['), false, "nested deeper than 64"},
        {"objects past the limit",
         [] {
             std::string text;
             // Runs kMaxDepth + 1 times, giving 65 objects, and as many braces close them. The
             // text is well formed, so its depth alone can refuse it.
             for (int i = 0; i <= JsonRecord::kMaxDepth; ++i)
                 text += "{\"a\":";
             return text + "1" + std::string(JsonRecord::kMaxDepth + 1, '}');
         }(),
         false, "nested deeper than 64"},
        {"brackets inside a string", "{\"s\": \"" + std::string(1000, '[') + "\\\"\"}", true, ""},
        {"a syntax error", "{\"a\": }", false, "parse error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(JsonRecord::Parse(c.text, error).has_value(), c.parses);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace engine::recordtest
