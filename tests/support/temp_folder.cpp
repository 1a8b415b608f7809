/*
 * Makes a folder with a unique name in the system's temporary directory and deletes it in the
 * destructor, where errors from the file system are dropped.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/services/whole_file.h"

namespace brindlecove {

TempFolder::TempFolder() {
    // mkdtemp writes over the six X in place, so it needs this writable copy.
    std::string name = std::filesystem::temp_directory_path() / "brindlecove-XXXXXX";
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view bytes) const {
    if (!writeWholeFile(path_ / name, bytes)) throw std::runtime_error("cannot write " + name.string());
    return path_ / name;
}

}  // namespace brindlecove
