#pragma once
// The two companion programs of the Tools menu.

#include <string>

/// Starts the named file from the program's own directory, with no arguments, without a shell
/// and without waiting; a file that is missing or cannot be started is ignored.
void StartCompanionProgram(const std::string& strFileName);
