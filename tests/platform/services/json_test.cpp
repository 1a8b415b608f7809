/*
 * Turns JSON text into records and back, and pins down how much is lost when the text is damaged.
 * Broken structure loses the whole file, while a value that cannot be represented costs that value
 * alone. What the writer produces must be readable again, even from odd values.
 */
#include "platform/services/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace brindlecove {
namespace {

// This is spelt exactly as toJson writes it, so a round trip can be compared as text. The first
// number does not fit in 32 bits.
const std::string sample = R"({"big":1798307342123,"in":{"list":[1,null,"é\n",{}],"on":true},"part":-0.25})";

TEST(Json, KeepsEveryKindOfValue) {
    const SharedRecord record = recordFromJson(sample);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get("big").toNumber(), 1798307342123.0);
    EXPECT_EQ(toJson(*record), sample);
    EXPECT_FALSE(recordFromJson(R"({"a":null})")->has("a"));
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
    const SharedRecord record = Record::make();
    // JSON has no form for NaN; the test asks that such a value does not spoil the file around it.
    record->set("nan", std::numeric_limits<double>::quiet_NaN());
    record->set("huge", 1e300);
    record->set("badUtf8", "\xFF");
    record->set("none", SharedRecord());
    const SharedRecord again = recordFromJson(toJson(*record));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get("huge").toNumber(), 1e300);
}

TEST(Json, RefusesTruncatedAndDamagedFiles) {
    for (std::size_t size = 0; size < sample.size(); ++size) {
        EXPECT_FALSE(recordFromJson(sample.substr(0, size))) << size;
    }
    // Here the damage is to the structure between values, so there is no single value to give up.
    for (const char* text : {"[]", "3", "{}{}", "{\"a\":1e999 1}", "{\"a\" \xFF:1}", "{\"a\":\"\\u12\"}"}) {
        EXPECT_FALSE(recordFromJson(text)) << text;
    }
}

std::string repeated(std::string_view part, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i) whole += part;
    return whole;
}

TEST(Json, ADamagedValueCostsOnlyThatValue) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // With 64 lists inside the outer object the value is kept; one more and it is dropped. The
    // 200,000 levels above would exhaust the stack of a parser that recursed without a limit.
    const std::string nested = std::string(64, '[') + std::string(64, ']');
    struct Case {
        std::string value, kept;
    };
    // Too large a number is dropped, or becomes null in a list, and too small a one becomes 0.
    // Each bad byte or lone surrogate turns into one replacement character, so four bad bytes give
    // four, while a proper pair gives its one character.
    for (const auto& [value, kept] :
         {Case{"1e999", "{}"},
          {"-1e999", "{}"},
          {"[1e999]", R"({"a":[null]})"},
          {"1e-999", R"({"a":0})"},
          {"\"\xFF\xC3\xed\xa0é\"", "{\"a\":\"" + repeated("\xEF\xBF\xBD", 4) + "é\"}"},
          {std::string("\"\0\t\"", 4), "{\"a\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}"},
          {R"("\ud800 \udc00\ud83d\ude00\\ud800")", "{\"a\":\"\xEF\xBF\xBD \xEF\xBF\xBD\xF0\x9F\x98\x80\\\\ud800\"}"},
          {deep, "{}"},
          {nested, R"({"a":)" + nested + "}"},
          {"[" + nested + "]", "{}"},
          {"{\"b\":" + deep + "}", R"({"a":{}})"}}) {
        const SharedRecord record = recordFromJson(R"({"before":1,"a":)" + value + R"(,"after":2})");
        ASSERT_TRUE(record) << value.substr(0, 40);
        EXPECT_EQ(record->get("before"), Value(1));
        EXPECT_EQ(record->get("after"), Value(2));
        // The neighbours have been checked, and emptying them takes them out of the text, so that
        // `kept` describes the damaged value alone.
        record->set("before", Value());
        record->set("after", Value());
        EXPECT_EQ(toJson(*record), kept) << value.substr(0, 40);
    }
}

}  // namespace
}  // namespace brindlecove
