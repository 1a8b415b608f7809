#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/record.h"

namespace brindlecove {

// The record as the text of a JSON object.
std::string toJson(const Record& record);

// Nothing unless the text is one whole JSON object of a sane depth. A null counts as a missing key.
std::optional<Record> recordFromJson(std::string_view text);

}  // namespace brindlecove
