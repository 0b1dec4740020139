/*
 * Checks JSON parsing, compact writing and typed member reads. Bad input never surfaces as an
 * exception in these cases: parsing returns an empty result, writing replaces broken UTF-8, and
 * the typed getters return the caller's fallback.
 */
#include <gtest/gtest.h>

#include "engine/io/JsonText.h"

namespace {

TEST(JsonText, ParseReportsErrorsWithoutThrowing) {
    std::string error;
    EXPECT_FALSE(eng::JsonText::Parse("{\"a\": ", &error));
    EXPECT_NE(error.find("parse error"), std::string::npos);
    // The error argument may be left out. Empty text and text after a complete value both count as
    // failures.
    EXPECT_FALSE(eng::JsonText::Parse(""));
    EXPECT_FALSE(eng::JsonText::Parse("{} trailing"));
    auto ok = eng::JsonText::Parse("\xEF\xBB\xBF{\"a\": [1, 2]}");
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)["a"][1], 2);
}

TEST(JsonText, OrderedWriteKeepsMemberOrderWithoutWhitespace) {
    eng::OrderedJson state;
    state["realtimeSinceStartup"] = 12.5;
    // The inner list of key and value pairs becomes one object, and the outer braces make it the
    // array's single element.
    state["items"] = eng::OrderedJson::array({{{"Key", "locID"}, {"Value", "3"}}});
    // An object sorted by key would put items first, so this text also proves insertion order.
    EXPECT_EQ(eng::JsonText::Write(state),
              R"({"realtimeSinceStartup":12.5,"items":[{"Key":"locID","Value":"3"}]})");
    auto back = eng::JsonText::ParseOrdered(eng::JsonText::Write(state));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->begin().key(), "realtimeSinceStartup");
}

TEST(JsonText, InvalidUtf8IsReplacedNotThrown) {
    eng::Json value = std::string(
        "a\xFF"
        "b");
    EXPECT_EQ(eng::JsonText::Write(value),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(JsonText, TypedReadsFallBackOnMissingOrWrongType) {
    auto json = eng::JsonText::Parse(
        R"({"hp": 3, "big": 4000000000, "neg": -5, "speed": 2.5, "boss": "boss_05", "crystall": true, "n": null})");
    ASSERT_TRUE(json);
    EXPECT_EQ(eng::JsonText::GetInt(*json, "hp", 0), 3);
    EXPECT_EQ(eng::JsonText::GetInt(*json, "neg", 0), -5);
    // 4000000000 is above the int limit of 2147483647, and the fallback is returned instead of a
    // wrapped or clamped number.
    EXPECT_EQ(eng::JsonText::GetInt(*json, "big", -1), -1);    // does not fit an int
    EXPECT_EQ(eng::JsonText::GetInt(*json, "speed", -1), -1);  // not an integer
    EXPECT_EQ(eng::JsonText::GetInt(*json, "boss", -1), -1);
    EXPECT_EQ(eng::JsonText::GetFloat(*json, "speed", 0), 2.5f);
    // Widening is one-way: GetFloat accepts the integer 3, while GetInt refuses 2.5. A null member
    // counts as a wrong type and gives the fallback.
    EXPECT_EQ(eng::JsonText::GetFloat(*json, "hp", 0), 3.0f);
    EXPECT_EQ(eng::JsonText::GetFloat(*json, "n", 1), 1.0f);
    EXPECT_EQ(eng::JsonText::GetString(*json, "boss", ""), "boss_05");
    EXPECT_EQ(eng::JsonText::GetString(*json, "hp", "none"), "none");
    EXPECT_TRUE(eng::JsonText::GetBool(*json, "crystall", false));
    EXPECT_FALSE(eng::JsonText::GetBool(*json, "missing", false));
    EXPECT_EQ(eng::JsonText::GetInt(eng::Json::array({1}), "hp", 7), 7);  // not an object
}

}  // namespace
