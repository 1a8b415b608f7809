#include "platform/modules/module_file.h"

#include "platform/art/archive.h"

namespace brindlecove {
namespace {

constexpr std::uint64_t magic = 0x444F4D4C444E5242;  // "BRNDLMOD"

}  // namespace

std::string ModuleFile::encode() const {
    ArchiveWriter writer;
    writer(magic, interfaceVersion, name, code, art);
    return writer.take();
}

ModuleFile ModuleFile::decode(std::string_view bytes) {
    ArchiveReader<ModuleError> reader(bytes);
    std::uint64_t start = 0;
    reader(start);
    if (start != magic) throw ModuleError("the file is no module");
    ModuleFile file;
    // Before anything else, since another version may lay out the rest in another way.
    reader(file.interfaceVersion);
    if (file.interfaceVersion != moduleInterfaceVersion) throw ModuleError("the module is for another version");
    reader(file.name, file.code, file.art);
    reader.expectEnd();
    return file;
}

}  // namespace brindlecove
