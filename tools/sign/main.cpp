// brindlecove-sign: makes the keys and signatures without which the game runs no downloaded module.

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "platform/services/signature.h"
#include "platform/services/whole_file.h"

namespace brindlecove {
namespace {

using Path = std::filesystem::path;

std::string read(const Path& file) {
    std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void write(const Path& file, std::string_view bytes) {
    if (!writeWholeFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

void makeKeys(const Path& keyFile) {
    // Writing over an existing file would destroy a secret key, and with it the means to sign for
    // the public key already handed out.
    if (std::filesystem::exists(keyFile)) throw std::runtime_error(keyFile.string() + " exists already");
    const SigningKeys keys = makeSigningKeys();
    ::umask(S_IRWXG | S_IRWXO);
    // The mask must be set before this creates the file, since it does not alter existing ones: a
    // requested mode of 0666 comes out as 0600.
    write(keyFile, keys.secretKey + "\n");
    std::cout << keys.publicKey << '\n';
}

int run(int argc, char** argv) {
    CLI::App app("Makes keys, and signs modules for the file server.", "brindlecove-sign");
    app.require_subcommand(1);
    // Shared by the subcommands, of which exactly one is accepted per run. For keygen and sign it
    // is the path of the secret key file, for verify the public key itself.
    std::string key;
    std::string input;
    std::string output;

    CLI::App* keygen = app.add_subcommand("keygen", "Write a secret key, and print the setting modules.public_key");
    keygen->add_option("KEYFILE", key, "Where to keep the secret key")->required();

    CLI::App* sign = app.add_subcommand("sign", "Write a signed copy of a module");
    sign->add_option("KEYFILE", key, "The secret key")->required();
    sign->add_option("MODULE", input, "The module as it was built")->required();
    sign->add_option("OUTPUT", output, "NAME.mod: the signature holds for this name only")->required();

    CLI::App* verify = app.add_subcommand("verify", "Check a signed module as the game would");
    verify->add_option("PUBLICKEY", key, "As keygen printed it")->required();
    verify->add_option("MODULE", input, "The signed NAME.mod")->required();

    if (!parseCommandLine(app, argc, argv)) return 0;
    if (*keygen) makeKeys(key);
    // The signed name comes from OUTPUT, not MODULE: build/a.mod written to out/harbour.mod is
    // signed as "harbour". Both files are read before the write begins, so a failed read leaves
    // the output untouched.
    if (*sign) write(output, signModule(Path(output).stem().string(), read(input), read(key)));
    // The name is taken from the file as it is called now, so a module signed as harbour.mod and
    // renamed to port.mod fails here.
    if (*verify && !SignatureCheck(key).verify(Path(input).stem().string(), read(input))) {
        throw std::runtime_error(input + " is not signed with this key under this name");
    }
    return 0;
}

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
    return brindlecove::reportingErrors("brindlecove-sign", brindlecove::run, argc, argv);
}
