#include "platform/services/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace brindlecove {
namespace {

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
    record->set("nan", std::numeric_limits<double>::quiet_NaN());
    record->set("huge", 1e300);
    record->set("badUtf8", "\xFF");
    record->set("none", SharedRecord());
    const SharedRecord again = recordFromJson(toJson(*record));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get("huge").toNumber(), 1e300);
}

TEST(Json, RefusesTruncatedDamagedAndDeepFiles) {
    for (std::size_t size = 0; size < sample.size(); ++size) {
        EXPECT_FALSE(recordFromJson(sample.substr(0, size))) << size;
    }
    for (const char* text : {"[]", "3", "{}{}", R"({"a":1e999})", "{\"a\":\"\xFF\"}"}) {
        EXPECT_FALSE(recordFromJson(text)) << text;
    }
    EXPECT_FALSE(recordFromJson("{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}"));
}

}  // namespace
}  // namespace brindlecove
