/*
 * Parses small XML texts and looks up attributes by element name.
 */
#include "platform/services/xml.h"

#include <gtest/gtest.h>

namespace brindlecove {
namespace {

// The New with id 9 comes first but lies inside A, so a lookup among the root's own children must
// pass it over.
const std::string sample = R"(<?xml version="1.0"?><Any><A><New id="9"/></A><New id="a&amp;b"/><New id="2"/></Any>)";

TEST(Xml, ReadsTheFirstSuchChildOfTheRoot) {
    const std::optional<XmlFile> file = XmlFile::parse(sample);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->attribute("New", "id"), "a&b");
    // A missing attribute and a missing element both read as empty text.
    EXPECT_EQ(file->attribute("New", "id1"), "");
    EXPECT_EQ(file->attribute("Changed", "id"), "");
}

TEST(Xml, RefusesTruncatedDamagedAndDeepFiles) {
    for (std::size_t size = 0; size < sample.size(); ++size) {
        EXPECT_FALSE(XmlFile::parse(sample.substr(0, size))) << size;
    }
    EXPECT_FALSE(XmlFile::parse("<a><b></a></b>"));

    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        // The tags are properly paired, so depth is the only reason to refuse them.
        for (int i = 0; i < 200'000; ++i) deep += tag;
    }
    EXPECT_FALSE(XmlFile::parse(deep));
}

}  // namespace
}  // namespace brindlecove
