#pragma once

#include <compare>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/service.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

enum class ScreenMode {
    Exclusive,   ///< Full screen, with the display switched to the resolution.
    Borderless,  ///< Full screen at the desktop's own resolution.
    Windowed,
};

struct Resolution {
    int width = 1280;
    int height = 720;
    int refreshRate = 0;  ///< Hertz; 0 leaves it to the display.

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the zero inside a defaulted comparison for a pointer.
    auto operator<=>(const Resolution&) const = default;
};

/// Reads "1280x720". Nothing for other text, or for a size that no window can have.
std::optional<Resolution> ParseResolution(std::string_view text);

/// No window can be shown. The message is one sentence for the player.
class DisplayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The game's window. One that is not open keeps a size and a mode all the same.
class Window : public Service<Window> {
public:
    /// Takes the size and mode of the last run from the preferences. A size given here asks for a plain window of
    /// that size instead, for this run only. Opening may throw a DisplayError.
    explicit Window(std::optional<Resolution> size = {}, bool open = false);
    ~Window();

    bool IsOpen() const { return window != nullptr; }
    /// The X11 window that the renderer draws into.
    unsigned long NativeHandle() const;

    /// The size being drawn, in pixels.
    int Width() const { return drawnWidth; }
    int Height() const { return drawnHeight; }
    Vec2 Size() const { return Vec2(drawnWidth, drawnHeight); }

    /// The resolution chosen, which a borderless window keeps for later without using it.
    Resolution CurrentResolution() const { return resolution; }
    ScreenMode Mode() const { return mode; }
    /// Both are remembered for the next run.
    void SetResolution(Resolution newResolution, ScreenMode newMode);
    void SetMode(ScreenMode newMode) { SetResolution(resolution, newMode); }
    /// Smallest first, and never empty.
    std::vector<Resolution> SupportedResolutions() const;

    bool HasFocus() const { return focused; }
    bool IsMinimised() const { return minimised; }
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// Shows a web or store address in the system's browser. Does nothing when it is empty or no window is open.
    void OpenAddress(const std::string& address) const;

    /// Takes note of what a system event says about the window.
    void Handle(const SDL_Event& event);
    /// How many system events it has been told of. Any of them may change what the screen should show.
    uint64_t EventsHandled() const { return eventsHandled; }

private:
    void Open();
    void Recall();
    void Remember() const;
    void Apply();
    void NoteSize();

    SDL_Window* window = nullptr;
    Resolution resolution;
    ScreenMode mode = ScreenMode::Windowed;
    int drawnWidth = 0;
    int drawnHeight = 0;
    bool resizedByPlayer = false;
    bool focused = true;
    bool minimised = false;
    bool quitRequested = false;
    uint64_t eventsHandled = 0;
};

}  // namespace engine
