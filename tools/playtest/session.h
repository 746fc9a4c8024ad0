#pragma once

#include <atomic>
#include <functional>
#include <map>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "playtest/script.h"

namespace playtest {

enum class Device { Keyboard, Pad, Touch };

struct Options {
    engine::RuntimeOptions runtime;
    std::string scene;  ///< Empty for the first.
    Device device = Device::Keyboard;
    bool strict = false;
    bool echo = false;
};

/// The real game, stepped at a fixed rate.
class Session {
public:
    static constexpr float frameTime = 1 / 60.f;

    explicit Session(const Options& options);

    void RunFrame();
    void RunFor(float seconds);
    /// Runs frames until `condition` holds, and says whether it came to.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    /// In a strict run, throws `Unmet` once an error has been logged.
    void CheckLog() const;

    const Options options;

private:
    std::atomic<bool> errorLogged = false;
    engine::LogTap tap;
    engine::Runtime runtime;
};

struct Command {
    std::string_view usage;  ///< Its arguments; those in square brackets may be left out, and "..." takes any number.
    void (*run)(Session& session, const Line& line);
};

using Commands = std::map<std::string, Command, std::less<>>;

void AddPictureCommands(Commands& commands);
void AddProbeCommands(Commands& commands);
void AddDeviceCommands(Commands& commands);
void AddPlayerCommands(Commands& commands);
void AddMonkeyCommand(Commands& commands);

/// Before the first scene opens, since the game looks for its device as it starts.
void ConnectDevice(Device device);
/// As a player pulling out the cable; `ConnectDevice` plugs it in again.
void UnplugPad();

}  // namespace playtest
