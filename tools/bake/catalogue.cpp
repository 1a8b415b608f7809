/*
 * Loads the translations of every language but the first in the list into one map, keyed by
 * language, context and English text. Lookups afterwards read only that map.
 */
#include "tools/bake/catalogue.h"

#include <gettext-po.h>

#include <cstdlib>
#include <iostream>

#include "platform/languages.h"
#include "tools/bake/canvas.h"
#include "tools/bake/svg.h"

namespace brindlecove::bake {
namespace {

// The library is C, and does not expect its handlers to return from a grave error.
void report(int severity, po_message_t /*message*/, const char* file, std::size_t line, std::size_t /*column*/,
            int /*multiline*/, const char* fault) {
    // A warning is printed and reading goes on; anything graver ends the whole process.
    std::cerr << (file ? file : "po") << ':' << line << ": " << fault << '\n';
    if (severity != PO_SEVERITY_WARNING) std::exit(EXIT_FAILURE);
}

// Called for faults that involve two messages, of which only the first is reported.
void reportPair(int severity, po_message_t message, const char* file, std::size_t line, std::size_t column,
                int multiline, const char* fault, po_message_t /*other*/, const char* /*file*/, std::size_t /*line*/,
                std::size_t /*column*/, int /*multiline*/, const char* /*fault*/) {
    report(severity, message, file, line, column, multiline, fault);
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& folder) {
    static const po_xerror_handler handler{report, reportPair};
    for (const Language& language : languages) {
        // The first language is the one the drawings are written in, so it has no file.
        if (language.key == languages.front().key) continue;
        const auto path = folder / (std::string(language.key) + ".po");
        const Handle<po_file, po_file_free> file(po_file_read(path.c_str(), &handler));
        if (!file) throw BakeError("cannot read " + path.string());

        const Handle<struct po_message_iterator, po_message_iterator_free> messages(
            po_message_iterator(file.get(), nullptr));
        while (po_message_t message = po_next_message(messages.get())) {
            const char* context = po_message_msgctxt(message);
            // Fuzzy entries are unconfirmed guesses, so their texts count as missing.
            if (po_message_is_obsolete(message) || po_message_is_fuzzy(message)) continue;
            // A message without a context is stored under the empty one, which is how a lookup
            // with an empty context finds it.
            entries_[{std::string(language.key), context ? context : "", po_message_msgid(message)}] =
                po_message_msgstr(message);
        }
    }
}

std::optional<std::string> Catalogue::translate(const std::string& language, const std::string& context,
                                                const std::string& english) const {
    if (language == languages.front().key) return english;
    const auto found = entries_.find({language, context, english});
    // An entry whose translation is still blank counts as missing too.
    return found == entries_.end() || found->second.empty() ? std::nullopt : std::optional(found->second);
}

}  // namespace brindlecove::bake
