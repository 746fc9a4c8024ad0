/*
 * Runs a program through the shell, with its two output streams sent to files in the folder, and
 * reads those files back once it has ended.
 */
#include "support/playtest_run.h"

#include <fmt/core.h>
#include <sys/wait.h>

Outcome RunCommand(const TemporaryFolder& folder, const std::string& command) {
    const std::string output = folder.path / "stdout";
    const std::string log = folder.path / "stderr";
    // The parentheses make the redirections cover the whole command, even one that joins several.
    const int status =
        std::system(fmt::format("(cd '{}' && {}) >'{}' 2>'{}'", folder.path.string(), command, output, log).c_str());
    // -1 marks a shell that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *engine::ReadFile(output), *engine::ReadFile(log)};
}

Outcome RunPlaytest(const TemporaryFolder& folder, std::string_view script, std::string_view options) {
    return RunCommand(folder, fmt::format("'{}/duskard-playtest' '{}' --home '{}/home' {}", DUSKARD_BINARIES,
                                          folder.Write("script.play", script).string(), folder.path.string(), options));
}
