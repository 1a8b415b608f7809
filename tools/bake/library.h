// The SVG files of one module, checked and joined: every id is made unique, and every reference leads to its id.
#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/svg.h"

namespace brindlecove::bake {

/// The files of that extension in a folder and below it, by name.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension);

class Library {
public:
    /// An id is looked for in its own file, then in the folders in this order.
    explicit Library(const std::vector<std::filesystem::path>& folders);

    const std::map<std::string, Element>& classes() const { return classes_; }
    /// By "LABEL" or "SET.LABEL".
    const std::map<std::string, Element>& views() const { return views_; }

    /// What an attribute such as `href` or `filter` refers to.
    Element target(Element element, const char* attribute) const;
    /// Adds all that the markup refers to, directly or not, by id. `source` is blamed for what is missing.
    void collectReferred(Element source, std::string_view markup, std::map<std::string, std::string>& found) const;

private:
    struct File {
        pugi::xml_document document;
        std::size_t folder = 0;
        std::string scope;
        std::map<std::string, Element> ids;
    };

    void load(File& file, const std::filesystem::path& path);
    void index(File& file, Element element);
    void link(const File& file, Element element);
    std::string scoped(const File& from, const std::string& id) const;
    Element find(Element source, const std::string& scopedId) const;

    std::list<File> files_;
    std::map<std::string, Element> ids_;
    std::map<std::string, Element> classes_;
    std::map<std::string, Element> views_;
};

}  // namespace brindlecove::bake
