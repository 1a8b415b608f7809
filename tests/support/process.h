// Another program, run without a shell. It is killed if it still runs when this goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace brindlecove {

/// The path of one of the programs that were built beside the tests.
std::string builtProgram(const std::string& name);

class Process {
public:
    /// The program is looked for on the PATH. Start with "env" to change its environment.
    explicit Process(std::vector<std::string> command, const std::string& input = "");
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for its end. The exit status, or -1 if a signal ended it.
    int finish();
    /// Asks it to end, then as `finish`.
    int terminate();

    // What it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    TempFolder folder_;
    pid_t id_ = 0;
    int status_ = 0;
};

}  // namespace brindlecove
