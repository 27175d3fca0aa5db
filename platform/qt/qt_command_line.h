#pragma once
// The command line of the desktop program, read the way command-line programs read theirs.

#include <optional>
#include <string>
#include <vector>

/// What the command line asks for.
struct CommandLineRequest {
    /// The files to open, in order.
    std::vector<std::string> files;
    /// Set when the program is to end at once with this exit code: --help and --version were
    /// answered on standard output, an unknown option on standard error.
    std::optional<int> nExitCode;
};

/// Reads argv with its own short-lived core application, so --help and --version answer
/// without a display and without a window opening.
CommandLineRequest ParseCommandLineRequest(int argc, char** argv);
