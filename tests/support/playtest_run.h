#pragma once

#include <string>

#include "support/temporary_folder.h"

/// How a program ended.
struct Outcome {
    int exitCode = 0;
    std::string output;
    std::string log;
};

/// Runs a shell command in `folder`.
Outcome RunCommand(const TemporaryFolder& folder, const std::string& command);

/// Plays the script in a process of its own, whose home is `folder`/home.
Outcome RunPlaytest(const TemporaryFolder& folder, std::string_view script, std::string_view options);
