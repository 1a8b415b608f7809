/*
 * Parses the SVG files of the given folders and gives ids a prefix by file, so that markup from
 * several files can stand in one document. The constructor works in two passes: load parses,
 * checks, expands and indexes a file, then link rewrites ids and references, which needs the
 * tables of all files. scoped picks the file that a reference means and marks a bad one with a
 * prefix instead of failing. Later lookups go by the prefixed id, and find raises the error. The
 * tables hold handles into the parsed documents, so these must outlive them.
 */
#include "tools/bake/library.h"

#include <set>

#include "platform/services/whole_file.h"
#include "tools/bake/shorthand.h"

namespace brindlecove::bake {
namespace {

// A reference that leads nowhere is an error only where it is drawn: shared art may ask for what a level supplies.
constexpr std::string_view missingScope = "missing--";
// Both marks end in "--" like a real scope, so find can strip them in the same way and choose its
// message by the prefix.
constexpr std::string_view ambiguousScope = "ambiguous--";

std::set<std::string> setOf(std::string_view words) {
    const auto list = split(words);
    return {list.begin(), list.end()};
}

void checkVocabulary(Element element) {
    // The renderer passes over anything else without a word.
    static const auto elements = setOf(
        "svg g defs use path rect circle ellipse line polyline polygon text tspan title desc linearGradient "
        "radialGradient stop pattern clipPath mask marker filter feBlend feColorMatrix feComponentTransfer feFuncR "
        "feFuncG feFuncB feFuncA feComposite feConvolveMatrix feDiffuseLighting feDisplacementMap feDistantLight "
        "feFlood feGaussianBlur feMerge feMergeNode feMorphology feOffset fePointLight feSpecularLighting feSpotLight "
        "feTile feTurbulence b:text b:field b:slot b:views");
    // b:at must be listed, because load adds it to an element before checking it.
    static const auto ownAttributes = setOf(
        "b:at b:context b:class b:view b:name b:object b:frames b:labels b:play b:on b:faces b:keys b:pivot b:hidden "
        "b:repeat b:step b:columns b:row-step b:from b:hit b:button b:look b:light");
    static const auto droppedAttributes = setOf("transform-origin transform-box textLength xlink:href class");

    if (!elements.contains(element.name())) fail(element, "this element would not be drawn");
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        // The two lists work in opposite ways: a b: attribute must be known, while a plain SVG
        // attribute passes unless it is listed as dropped.
        if (name.starts_with("b:") ? !ownAttributes.contains(name) : droppedAttributes.contains(name)) {
            fail(element, name + " would have no effect");
        }
    }
}

// Parents come before their children, and text and comments are passed over. The children are read
// after the visit, so a visit may change them.
void forEachElement(Element element, const auto& visit) {
    visit(element);
    for (const Element child : element) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

/// Calls `visit` with the start and the end of each id that stands behind `opening`.
void forEachReference(const auto& markup, std::string_view opening, char closing, const auto& visit) {
    // The search goes on from the text as it then stands, so visit may replace the id it is given.
    // Without a closing character the length runs past the end, which substr and replace cut off
    // there: in "#door" the id is "door".
    for (auto at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at + 1)) {
        const auto start = at + opening.size();
        visit(start, markup.find(closing, start) - start);
    }
}

}  // namespace

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the order of loading repeatable.
    std::ranges::sort(files);
    return files;
}

Library::Library(const std::vector<std::filesystem::path>& folders) {
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        for (const auto& path : filesIn(folders[folder], ".svg")) {
            File& file = files_.emplace_back();
            // With two folders, hall.svg gets the scope "hall2--" in the first and "hall1--" in
            // the second. Two files of the same name below one folder share a scope, and index
            // refuses an id that stands in both.
            file.folder = folder;
            // Counted from the most shared folder, which every module has, so that its pictures are cached once.
            file.scope = path.stem().string() + std::to_string(folders.size() - folder) + "--";
            load(file, path);
        }
    }
    // Only now are all ids known; a reference may lead to a file that was loaded later.
    for (const File& file : files_) {
        forEachElement(file.document.document_element(), [&](Element element) { link(file, element); });
    }
}

void Library::load(File& file, const std::filesystem::path& path) {
    // An unreadable file becomes an empty text, which the parser refuses for want of a root
    // element.
    const std::string source = readWholeFile(path).value_or("");
    std::vector<std::ptrdiff_t> lineStarts{0};
    for (auto at = source.find('\n'); at != std::string::npos; at = source.find('\n', at + 1)) {
        lineStarts.push_back(static_cast<std::ptrdiff_t>(at) + 1);
    }
    const auto place = [&](std::ptrdiff_t offset) {
        return path.string() + ':' + std::to_string(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
    };
    if (const auto parsed = file.document.load_buffer(source.data(), source.size()); !parsed) {
        throw BakeError(place(parsed.offset) + ": " + parsed.description());
    }

    const Element root = file.document.document_element();
    forEachElement(root, [&](Element element) {
        // Noted before anything is expanded, because elements made later have no offset in the
        // source; they copy this attribute instead.
        element.append_attribute("b:at") = place(element.offset_debug()).c_str();
        checkVocabulary(element);
    });
    expandShorthand(root);
    // Indexed after the expansion, so that the tables hold the numbered ids and none of the
    // elements that were replaced.
    forEachElement(root, [&](Element element) { index(file, element); });
}

void Library::index(File& file, Element element) {
    const auto enter = [&](std::map<std::string, Element>& table, const char* attribute, const std::string& scope) {
        if (!has(element, attribute)) return;
        // emplace leaves an earlier entry alone, so a duplicate can name both places. Ids need to
        // differ within a scope, but classes and views across all folders.
        const auto [earlier, isNew] = table.emplace(scope + text(element, attribute), element);
        if (!isNew) fail(element, text(element, attribute) + " is also at " + placeOf(earlier->second));
    };
    enter(file.ids, "id", "");
    enter(ids_, "id", file.scope);
    enter(classes_, "b:class", "");
    enter(views_, "b:view", "");
}

void Library::link(const File& file, Element element) {
    for (auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "id") value.insert(0, file.scope);
        // In a file with the scope "hall2--", "url(#glow)" becomes "url(#hall2--glow)" if that
        // file has the id. An href has no bracket, so its id runs to the end.
        forEachReference(value, name == "href" ? "#" : "url(#", ')', [&](std::size_t start, std::size_t length) {
            value.replace(start, length, scoped(file, value.substr(start, length)));
        });
        if (value != attribute.value()) attribute.set_value(value.c_str());
    }
}

// Relies on files_ being in folder order. If folders 0 and 1 both have an id, a file without it in
// folder 0 gets the one from folder 0, and such a file in folder 1 the one from folder 1.
std::string Library::scoped(const File& from, const std::string& id) const {
    if (from.ids.contains(id)) return from.scope + id;
    const File* holder = nullptr;
    for (const File& file : files_) {
        if (!file.ids.contains(id)) continue;
        if (holder && holder->folder == file.folder) return std::string(ambiguousScope) + id;
        // Shared art keeps to what is shared, whatever a level has under the same name.
        if (!holder || holder->folder < from.folder) holder = &file;
    }
    return (holder ? holder->scope : std::string(missingScope)) + id;
}

Element Library::find(Element source, const std::string& scopedId) const {
    if (const auto found = ids_.find(scopedId); found != ids_.end()) return found->second;
    // Strips the scope, so that the message shows the id as it was written: "missing--glow" is
    // reported as #glow.
    const std::string id = scopedId.substr(scopedId.find("--") == std::string::npos ? 0 : scopedId.find("--") + 2);
    fail(source, "refers to #" + id +
                     (scopedId.starts_with(ambiguousScope) ? ", which several files have" : ", which no file has"));
}

Element Library::target(Element element, const char* attribute) const {
    const std::string value = text(element, attribute);
    // Takes both forms: "url(#hall2--glow)" and "#hall2--glow" give "hall2--glow".
    const auto start = value.find('#') + 1;
    return find(element, value.substr(start, value.find(')') - start));
}

void Library::collectReferred(Element source, std::string_view markup,
                              std::map<std::string, std::string>& found) const {
    const auto collect = [&](std::size_t start, std::size_t length) {
        // The entry is made before its markup is followed, so a circle of references ends here.
        // Map entries do not move, so the view of entry->second stays good while the recursion
        // adds more.
        const auto [entry, isNew] = found.emplace(markup.substr(start, length), "");
        if (!isNew) return;
        const Element referred = find(source, entry->first);
        entry->second = markupOf(referred);
        collectReferred(referred, entry->second, found);
    };
    forEachReference(markup, "url(#", ')', collect);
    forEachReference(markup, "href=\"#", '"', collect);
}

}  // namespace brindlecove::bake
