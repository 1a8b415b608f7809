// Records as the text of save files.
#pragma once

#include <string>
#include <string_view>

#include "platform/record.h"

namespace brindlecove {

/// The record as the text of a JSON object.
std::string toJson(const Record& record);

/// Null unless the text is one whole JSON object. A null counts as a missing key, and so does a value that lies too
/// deep, is a number beyond a double, or a text with unpaired surrogates or bytes that are not UTF-8 (as if damaged).
SharedRecord recordFromJson(std::string_view text);

}  // namespace brindlecove
