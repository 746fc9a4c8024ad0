/*
 * Reads a script and the command line, plays the script against a session of the game and turns
 * the outcome into an exit code. Run parses the options and provides a home folder, and Play does
 * the rest in two passes: the first checks each line's command and number of arguments, the second
 * starts the session and carries the lines out. The values of arguments are checked as their
 * commands run, so a bad one can still stop a script halfway.
 */
#include <CLI/CLI.hpp>

#include "engine/base/text.h"
#include "playtest/session.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

using namespace engine;

// Left unscoped so that the values convert to the int that main returns.
enum ExitCode { passed = 0, failed = 1, badUsageOrContent = 2 };

const std::map<std::string, Device> deviceNames{
    {"keyboard", Device::Keyboard}, {"pad", Device::Pad}, {"touch", Device::Touch}};

// Each word of the usage is one argument, and each "[" makes one optional: "A [B]" takes one or
// two. A usage that ends in "...]" has no upper limit.
const Command& CommandFor(const Commands& commands, const Line& line) {
    const auto found = commands.find(line.command);
    if (found == commands.end()) throw BadScript("there is no such command");
    const std::string_view usage = found->second.usage;
    const size_t most = Split(usage, " ").size();
    const size_t least = most - std::ranges::count(usage, '[');
    if (line.arguments.size() < least || (line.arguments.size() > most && !usage.ends_with("...]"))) {
        throw BadScript(fmt::format("usage: {} {}", line.command, usage));
    }
    return found->second;
}

Commands AllCommands() {
    Commands commands;
    AddPictureCommands(commands);
    AddProbeCommands(commands);
    AddDeviceCommands(commands);
    AddPlayerCommands(commands);
    AddMonkeyCommand(commands);
    return commands;
}

ExitCode Play(const Path& script, const Options& options) {
    const Commands commands = AllCommands();
    // Both stand outside the try block because the handlers still need them: `current` points into
    // `lines`, and the report quotes its place and text.
    std::vector<Line> lines;
    const Line* current = nullptr;
    const auto report = [&current](const std::exception& error, ExitCode code) {
        LogError("{}{}", current ? fmt::format("{}: {}: ", current->place, current->text) : "", error.what());
        return code;
    };
    try {
        lines = ReadScript(script);
        // A slip on the last line should not cost the whole run.
        for (const Line& line : lines) CommandFor(commands, *(current = &line));
        // Otherwise a failure while the session starts would be blamed on the script's last line.
        current = nullptr;

        Session session(options);
        // Looks at the log before the first line is played, so errors from start-up are not put
        // down to that line.
        session.CheckLog();
        for (const Line& line : lines) {
            current = &line;
            // The line's number comes from its address within the vector, which works because the
            // loop takes references: the first line gives 1.
            if (options.echo) LogInfo("[{}/{}] {}", &line - lines.data() + 1, lines.size(), line.text);
            CommandFor(commands, line).run(session, line);
            session.CheckLog();
        }
        return passed;
    } catch (const BadScript& error) {
        return report(error, badUsageOrContent);
    } catch (const ContentError& error) {
        return report(error, badUsageOrContent);
    } catch (const std::exception& error) {
        // Comes after the two narrower handlers, since the first that matches wins. An Unmet
        // expectation ends up here.
        return report(error, failed);
    }
}

int Run(int argc, char** argv) {
    Path script;
    Options options{.runtime = {.assets = DUSKARD_ASSETS, .repeatable = true}};

    CLI::App app("Plays Duskard from a script. The language is described in docs/playtest.md.");
    app.add_option("script", script, "The script to play")->required();
    app.add_option("--scene", options.scene, "Start in this scene");
    app.add_option("--device", options.device, "Play with this device")
        ->transform(CLI::CheckedTransformer(deviceNames).description("keyboard|pad|touch"));
    app.add_option_function<std::string>(
        "--window",
        [&](const std::string& text) {
            options.runtime.size = ParseResolution(text);
            // A ValidationError is a kind of ParseError, so the handler around parse turns a bad
            // size into exit code 2.
            if (!options.runtime.size) throw CLI::ValidationError("--window", "expected a size such as 1280x720");
            options.runtime.openWindow = true;
        },
        "Draw in a window of this size, WxH");
    app.add_option("--seed", options.runtime.seed, "Seed for all chance");
    app.add_flag("--strict", options.strict, "Fail when an error is logged");
    app.add_flag("--echo", options.echo, "Log each line as it is played");
    app.add_option("--home", options.runtime.home, "Keep saves and settings under this folder, not a temporary one");
    app.add_option("--assets", options.runtime.assets, "Read the game's content from this folder");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws to show the help, for which exit prints the text and returns 0. That
        // counts as passed, and other parse errors as bad usage.
        return app.exit(error) == 0 ? passed : badUsageOrContent;
    }

    // Declared outside the condition so that the folder outlasts the session inside Play and is
    // removed after it.
    std::optional<TemporaryFolder> home;
    if (options.runtime.home.empty()) options.runtime.home = home.emplace().path;
    return Play(script, options);
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    // A failure outside the script, such as a temporary home that cannot be made, reaches the log and the exit status.
    try {
        return playtest::Run(argc, argv);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return playtest::failed;
    }
}
