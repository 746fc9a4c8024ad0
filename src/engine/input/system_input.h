#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/devices.h"

union SDL_Event;

namespace engine {

class Window;

/// Reports the machine's real keyboard, mouse, pads and touch screen to Devices, and makes the real cursor do what
/// Devices asks. Only the game makes one: tests and playtests must not hear whatever is plugged in.
class SystemInput {
public:
    /// Connects the pads that are already plugged in.
    SystemInput(Window& window, Devices& devices);
    ~SystemInput();
    SystemInput(const SystemInput&) = delete;
    SystemInput& operator=(const SystemInput&) = delete;

    /// Empties the system's event queue; call it before each frame.
    void Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleMouseMotion(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandlePadButton(const SDL_Event& event);
    void HandlePadAxis(const SDL_Event& event);
    void OpenPad(int deviceIndex);
    void ClosePad(int id);
    void UpdateCursor();

    Window& window;
    Devices& devices;
    std::vector<std::optional<std::int64_t>> fingers;  ///< The system's id of each finger, indexed by ours.
    bool captured = false;
    bool justCaptured = false;  ///< Capturing moves the cursor, which may be reported as if the player had.
};

}  // namespace engine
