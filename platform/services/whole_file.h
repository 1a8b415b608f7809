// Reading and writing files in one piece.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brindlecove {

/// Nothing unless it is a regular file and all of it could be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames, so that a crash or a full disk leaves the old file or the new one.
/// Creates missing folders.
bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace brindlecove
