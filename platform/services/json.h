// Records as the text of save files.
#pragma once

#include <string>
#include <string_view>

#include "platform/record.h"

namespace brindlecove {

/// The record as the text of a JSON object.
std::string toJson(const Record& record);

/// Null unless the text is one whole JSON object of a sane depth. A null counts as a missing key.
SharedRecord recordFromJson(std::string_view text);

}  // namespace brindlecove
