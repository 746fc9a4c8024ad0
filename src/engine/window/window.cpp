/*
 * Keeps an SDL window together with the resolution and mode chosen for it, which exist even while
 * no window is open. Construction takes the size from its argument or, through Recall, from the
 * preferences, and may then open the window. Later changes arrive through SetResolution, which
 * applies and stores them, or through Handle, which reads SDL events. The chosen resolution and
 * the drawn size are held apart, since a full-screen window may be drawn at another size than the
 * one chosen; NoteSize refreshes the drawn one.
 */
#include "engine/window/window.h"

#include <algorithm>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/text.h"

// Last, because it brings in X11's macros.
#include <SDL_syswm.h>

namespace engine {
namespace {

constexpr auto title = "Duskard";
constexpr Resolution smallest{320, 200};
constexpr int longestSide = 16384;

/// Offered beside the display's own modes where they fit, since some displays list only one.
constexpr Resolution commonResolutions[] = {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
// Stands in when there is no window or SDL cannot tell the desktop mode, so the list of
// resolutions still has an entry.
constexpr Resolution assumedDesktop{1920, 1080, 60};

constexpr auto widthKey = "ScreenWidth";
constexpr auto heightKey = "ScreenHeight";
constexpr auto refreshRateKey = "ScreenRefreshRate";
constexpr auto modeKey = "ScreenMode";

// Both limits are inclusive, and the refresh rate is not looked at. 320x200 passes; 1280x100 fails
// on its height.
bool IsUsable(Resolution size) {
    return size.width >= smallest.width && size.height >= smallest.height &&
           std::max(size.width, size.height) <= longestSide;
}

Resolution DesktopOf(SDL_Window* window) {
    SDL_DisplayMode mode;
    if (!window || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) return assumedDesktop;
    return {mode.w, mode.h, mode.refresh_rate};
}

// The desktop mode goes in first, so the list is never empty. It usually turns up again among the
// display's modes, and SupportedResolutions drops such repeats.
std::vector<Resolution> DisplayModesOf(SDL_Window* window) {
    std::vector<Resolution> modes{DesktopOf(window)};
    if (!window) return modes;
    const int display = SDL_GetWindowDisplayIndex(window);
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return modes;
}

// The display mode has to be set before going full screen, because SDL switches the display to it
// on entry. False if either step fails, and Apply then falls back to borderless.
bool SwitchDisplay(SDL_Window* window, Resolution resolution) {
    const SDL_DisplayMode wanted{0, resolution.width, resolution.height, resolution.refreshRate, nullptr};
    return SDL_SetWindowDisplayMode(window, &wanted) == 0 &&
           SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
}

}  // namespace

std::optional<Resolution> ParseResolution(std::string_view text) {
    const auto parts = Split(text, "x");
    if (parts.size() != 2) return std::nullopt;
    // A part that is not a number becomes 0, which IsUsable rejects, so "ax720" gives nothing. The
    // refresh rate stays 0.
    const Resolution size{ParseNumber<int>(parts[0]).value_or(0), ParseNumber<int>(parts[1]).value_or(0)};
    return IsUsable(size) ? std::optional(size) : std::nullopt;
}

Window::Window(std::optional<Resolution> size, bool open) {
    if (size) {
        // Recall is skipped, so the mode keeps its default, Windowed.
        resolution = *size;
    } else {
        Recall();
    }
    if (open) Open();
    NoteSize();
}

Window::~Window() {
    if (!window) return;
    // SetResolution stores its changes at once, but a resize by dragging is only noted in Handle
    // and is written here.
    if (resizedByPlayer) Remember();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open() {
    // The renderer can only attach to an X11 window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError("There is no display to open a window on.");
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, resolution.width,
                              resolution.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        // A throw from the constructor means that the destructor never runs, so the subsystem has
        // to be shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("The display refused to open a window.");
    }
    SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
    // The window was created at the chosen size, so only the full-screen modes need more work.
    if (mode != ScreenMode::Windowed) Apply();
}

unsigned long Window::NativeHandle() const {
    SDL_SysWMinfo info{};
    // SDL_GetWindowWMInfo fails unless the version is filled in first. The handle is 0 on failure
    // or without a window.
    SDL_GetVersion(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) ? info.info.x11.window : 0;
}

void Window::SetResolution(Resolution newResolution, ScreenMode newMode) {
    if (!IsUsable(newResolution)) {
        LogError("{}x{} is not a usable resolution.", newResolution.width, newResolution.height);
        return;
    }
    // The comparison includes the refresh rate, so 60 to 144 Hz at the same size is applied as a
    // change.
    if (newResolution != resolution || newMode != mode) {
        resolution = newResolution;
        mode = newMode;
        if (window) Apply();
        NoteSize();
    }
    // Runs even when nothing changed, so a size given for this run only is stored once it is
    // chosen here.
    Remember();
}

// Joins the display's modes with the common sizes that fit the desktop. On a 1366x768 desktop,
// 960x540 and 1280x720 are offered, but 1600x900 is not.
std::vector<Resolution> Window::SupportedResolutions() const {
    std::vector<Resolution> list = DisplayModesOf(window);
    const Resolution desktop = DesktopOf(window);
    for (const Resolution& common : commonResolutions) {
        // Leaves out the refresh rate, which == would compare, so a size already listed at another
        // rate is not added again.
        const auto sameSize = [&](const Resolution& r) { return r.width == common.width && r.height == common.height; };
        if (common.width <= desktop.width && common.height <= desktop.height && std::ranges::none_of(list, sameSize)) {
            list.push_back({common.width, common.height, desktop.refreshRate});
        }
    }
    // Orders by width, then height, then refresh rate. Sorting also puts equal entries side by
    // side, which std::unique needs to find them.
    std::ranges::sort(list);
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

void Window::OpenAddress(const std::string& address) const {
    if (!window || address.empty()) return;
    if (SDL_OpenURL(address.c_str()) != 0) LogError("Could not open {}: {}", address, SDL_GetError());
}

void Window::Handle(const SDL_Event& event) {
    // Counts before the early return below, so events that do not concern the window are included.
    ++eventsHandled;
    if (event.type == SDL_QUIT) RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: minimised = false; break;
        // SDL also sends this for size changes that the program makes itself, so it must not mark
        // the window as resized by the player.
        case SDL_WINDOWEVENT_SIZE_CHANGED: NoteSize(); break;
        case SDL_WINDOWEVENT_RESIZED:
            NoteSize();
            // In full screen the new size is the display's doing, and the chosen resolution must
            // survive it.
            if (mode == ScreenMode::Windowed) {
                resolution.width = drawnWidth;
                resolution.height = drawnHeight;
                resizedByPlayer = true;
            }
            break;
        default: break;
    }
}

void Window::Recall() {
    const Preferences& preferences = Preferences::Get();
    const Resolution last{preferences.GetInt(widthKey), preferences.GetInt(heightKey),
                          preferences.GetInt(refreshRateKey)};
    // An unusable stored size leaves both the resolution and the mode at their defaults.
    if (!IsUsable(last)) return;
    resolution = last;
    const auto lastMode = static_cast<ScreenMode>(preferences.GetInt(modeKey, static_cast<int>(mode)));
    // Only the two full-screen values are taken over. Any other number, such as 2 or 7, leaves the
    // mode as it was, so no invalid enumerator gets in.
    if (lastMode == ScreenMode::Exclusive || lastMode == ScreenMode::Borderless) mode = lastMode;
}

void Window::Remember() const {
    Preferences& preferences = Preferences::Get();
    preferences.Set(widthKey, resolution.width);
    preferences.Set(heightKey, resolution.height);
    preferences.Set(refreshRateKey, resolution.refreshRate);
    preferences.Set(modeKey, mode);
}

// Needs an open window. It leaves full screen first, since SDL does not resize a full-screen
// window and ignores a request for the full-screen state it is already in. If the display refuses
// an exclusive mode, the window becomes borderless while the mode field still says Exclusive.
void Window::Apply() {
    SDL_SetWindowFullscreen(window, 0);
    if (mode == ScreenMode::Windowed) {
        SDL_SetWindowSize(window, resolution.width, resolution.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else if (mode == ScreenMode::Borderless || !SwitchDisplay(window, resolution)) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Window::NoteSize() {
    // The chosen size serves while no window is open; otherwise SDL overwrites it.
    drawnWidth = resolution.width;
    drawnHeight = resolution.height;
    if (window) SDL_GetWindowSize(window, &drawnWidth, &drawnHeight);
}

}  // namespace engine
