/*
 * Parses with pugixml, then copies the attributes of the root's children into maps, so nothing
 * refers to the parsed document afterwards.
 */
#include "platform/services/xml.h"

#include <pugixml.hpp>

namespace brindlecove {
namespace {

class DepthCheck : public pugi::xml_tree_walker {
    static constexpr int maxDepth = 64;

    // The root is at depth 0, so a node at depth 64 stops the walk, and traverse then gives false.
    bool for_each(pugi::xml_node& /*node*/) override { return depth() < maxDepth; }
};

}  // namespace

std::optional<XmlFile> XmlFile::parse(std::string_view text) {
    pugi::xml_document document;
    DepthCheck depthCheck;
    if (!document.load_buffer(text.data(), text.size()) || !document.traverse(depthCheck)) return std::nullopt;

    XmlFile file;
    for (const pugi::xml_node child : document.document_element().children()) {
        Attributes attributes;
        for (const pugi::xml_attribute each : child.attributes()) attributes.emplace(each.name(), each.value());
        // emplace leaves an existing entry alone, so the first of several children with one name
        // wins.
        file.elements_.emplace(child.name(), std::move(attributes));
    }
    return file;
}

std::string XmlFile::attribute(std::string_view element, std::string_view name) const {
    const auto attributes = elements_.find(element);
    if (attributes == elements_.end()) return {};
    const auto found = attributes->second.find(name);
    return found == attributes->second.end() ? std::string() : found->second;
}

}  // namespace brindlecove
