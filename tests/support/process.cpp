/*
 * Runs a program with its input, output and errors tied to files in a folder of its own, so it
 * cannot stall on a full pipe and its output can be read while it runs. The constructor starts it.
 * `finish` collects it once and keeps the status, and a zero `id_` marks that as done.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "platform/services/whole_file.h"

namespace brindlecove {

std::string builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(std::vector<std::string> command, const std::string& input) {
    // The extra element stays null and ends the list, as posix_spawnp requires.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, folder_.write("in", input).c_str(), O_RDONLY, 0);
    // Written empty first, because opening without O_CREAT needs a file that exists.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, folder_.write("out", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, folder_.write("err", "").c_str(), O_WRONLY, 0);
    const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
}

Process::~Process() {
    // Signalling id 0 would hit the tests' own process group, hence the check.
    if (id_ != 0) ::kill(id_, SIGKILL);
    finish();
}

int Process::finish() {
    if (id_ != 0) ::waitpid(std::exchange(id_, 0), &status_, 0);
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

int Process::terminate() {
    if (id_ != 0) ::kill(id_, SIGTERM);
    return finish();
}

std::string Process::output() const {
    return readWholeFile(folder_ / "out").value_or("");
}

std::string Process::errors() const {
    return readWholeFile(folder_ / "err").value_or("");
}

}  // namespace brindlecove
