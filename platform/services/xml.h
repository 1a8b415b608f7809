// As much of an XML file as the game reads: the attributes of the root's children.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brindlecove {

class XmlFile {
public:
    /// Nothing unless the text is well-formed and of a sane depth.
    static std::optional<XmlFile> parse(std::string_view text);

    /// An attribute of the first child called `element`; empty when either is missing.
    std::string attribute(std::string_view element, std::string_view name) const;

private:
    using Attributes = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, Attributes, std::less<>> elements_;
};

}  // namespace brindlecove
