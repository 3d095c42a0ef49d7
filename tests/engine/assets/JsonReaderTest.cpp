/*
 * Checks that faults in JSON data are reported with the place they were found. JsonNode reads
 * throw a JsonError with file and path, JsonPath builds such a path from nested scopes, and
 * ReadJsonFile returns nothing on failure and explains it through an error string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/JsonReader.h"

using engine::JsonError;
using engine::JsonNode;
using Json = nlohmann::json;

namespace {

// Returns the message of a JsonError, or an empty string if the read went through. Other
// exceptions pass on and fail the test.
std::string FailureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonNode, FaultsNameThePathThatLedToThem) {
    // The big value fits a 64-bit integer but not a 32-bit one, whose maximum is 2147483647, so
    // Int must refuse it instead of cutting it down.
    const Json j = Json::parse(R"({"levels": [{"num": 1}, {"num": "two", "big": 5000000000}], "on": 1,
                                  "size": [1, 2], "$note": "free", "type": "Map"})");
    const JsonNode root(j, "map.json");
    struct Case {
        const char* name;
        std::function<void()> read;
        std::string says;
    };
    const Case cases[] = {
        {"wrong kind in a list", [&] { root.Each("levels", [](const JsonNode& l) { l.Int("num"); }); },
         "map.json/levels/1/num: expected an integer"},
        {"out of range", [&] { root.At("levels").At(1).Int("big"); },
         "map.json/levels/1/big: out of the 32-bit range"},
        {"bool", [&] { root.Bool("on"); }, "map.json/on: expected true or false"},
        {"numbers", [&] { root.Numbers("size", 4); }, "map.json/size: expected 4 numbers"},
        {"not a list", [&] { root.Each("on", [](const JsonNode&) {}); }, "map.json/on: expected an array"},
        {"unknown member",
         [&] {
             // Of the members not listed here, size is the one that is not free, so it is the one
             // reported.
             root.Object({"levels", "on"});
         },
         "map.json: unknown member \"size\""},
    };
    for (const Case& c : cases) EXPECT_EQ(FailureOf(c.read), c.says) << c.name;
    // Missing keys give the default; "type" and "$..." are free in an object.
    EXPECT_EQ(root.Int("absent", 7), 7);
    EXPECT_EQ(root.String("absent", "x"), "x");
    EXPECT_TRUE(root.Numbers("absent", 2).empty());
    EXPECT_EQ(FailureOf([&] { root.Object({"levels", "on", "size"}); }), "");
}

TEST(JsonPath, StepsAreUndoneWhenAScopeEnds) {
    engine::JsonPath path;
    EXPECT_EQ(path.Message("bad"), "/: bad");
    {
        engine::JsonPath::Scope a(path, "records");
        // The scopes need names: a temporary would take its step back at the end of its own line.
        // They end in reverse order, so the index goes before records.
        engine::JsonPath::Scope b(path, size_t{3});
        EXPECT_EQ(path.str(), "/records/3");
    }
    EXPECT_EQ(path.str(), "/");
}

TEST(ReadJsonFile, TellsAMissingFileFromABrokenOne) {
    const auto dir = std::filesystem::temp_directory_path() / "hotplate_json_reader_test";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_FALSE(engine::ReadJsonFile(dir / "absent.json", error));
    // No file means an empty error, which is how a caller tells it from a file that could not be
    // parsed.
    EXPECT_TRUE(error.empty());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // read.
    std::ofstream(dir / "broken.json") << "{\"a\": ";
    EXPECT_FALSE(engine::ReadJsonFile(dir / "broken.json", error));
    EXPECT_NE(error.find("broken.json: "), std::string::npos) << error;
    std::ofstream(dir / "good.json") << "{\"a\": 1}";
    // Drops the message of the broken file, so the assert below would print only a new one.
    error.clear();
    auto j = engine::ReadJsonFile(dir / "good.json", error);
    ASSERT_TRUE(j) << error;
    EXPECT_EQ((*j)["a"], 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
