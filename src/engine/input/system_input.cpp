/*
 * Feeds SDL's events into Devices, turning positions and movement to +y up on the way. Poll first
 * settles the cursor, then hands each event to the window and to Handle, which sorts it by type.
 * Pads go by SDL's instance id, while fingers get small slot numbers of their own. What is
 * reported here, apart from pads coming and going and their sticks, shows after
 * Devices::BeginFrame.
 */
#include "engine/input/system_input.h"

#include <algorithm>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/input/sdl_controls.h"
#include "engine/window/window.h"

namespace engine {
namespace {

/// Worn sticks rest a little off centre, and few reach the full circle.
constexpr float stickRest = 0.15f;
// Pushes from this length on count as full.
constexpr float stickFull = 0.925f;
constexpr float triggerPress = 0.5f;

float ReadAxis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / SDL_JOYSTICK_AXIS_MAX;
}

Vec2 ReadStick(SDL_GameController* controller, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    // SDL's stick axes grow downwards, hence the minus.
    const Vec2 raw{ReadAxis(controller, x), -ReadAxis(controller, y)};
    const float length = glm::length(raw);
    // Also keeps a length of zero out of the division below.
    if (length <= stickRest) return Vec2{0};
    // Rescales the length but keeps the direction, so movement starts from zero at the edge of the
    // rest zone: a length of 0.5375 gives 0.3875 / 0.775 = 0.5.
    return raw / length * std::min((length - stickRest) / (stickFull - stickRest), 1.0f);
}

}  // namespace

SystemInput::SystemInput(Window& window, Devices& devices) : window(window), devices(devices) {
    // Otherwise SDL would report each finger a second time as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Makes SDL name the face buttons by place, as PadButtonOf expects.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("Pads cannot be used: {}", SDL_GetError());
    // Otherwise an input method may swallow the movement keys.
    SDL_StopTextInput();
    // SDL may announce these pads again by event; OpenPad skips the ones it already has.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) OpenPad(index);
}

SystemInput::~SystemInput() {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SystemInput::Poll() {
    // Comes before the events, because HandleMouseMotion needs to know whether this poll began a
    // capture.
    UpdateCursor();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        window.Handle(event);
        Handle(event);
    }
}

void SystemInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: devices.SetKey(KeyOfScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            devices.SetKey(KeyOfMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION: HandleMouseMotion(event); break;
        case SDL_MOUSEWHEEL: devices.Scroll(Vec2(event.wheel.x, event.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandlePadButton(event); break;
        case SDL_CONTROLLERAXISMOTION: HandlePadAxis(event); break;
        // `which` is a device index here but an instance id in the removal event.
        case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen while another window has the focus may not reach this one,
                // and the keys would stay held.
                devices.ReleaseAll();
                fingers.clear();
            }
            break;
        default: break;
    }
}

void SystemInput::HandleMouseMotion(const SDL_Event& event) {
    // SDL counts rows from the top: in a window 600 high, row 0 becomes 599 and row 599 becomes 0.
    const Vec2 position(event.motion.x, window.Height() - 1 - event.motion.y);
    // Movement reported in the poll that starts the capture is dropped, so the switch causes no
    // jump.
    devices.MoveMouse(position, justCaptured ? Vec2{0} : Vec2(event.motion.xrel, -event.motion.yrel));
}

void SystemInput::HandleFinger(const SDL_Event& event) {
    auto finger = std::ranges::find(fingers, std::optional{event.tfinger.fingerId});
    if (finger == fingers.end()) {
        // Covers fingers forgotten when the focus was lost: they count again only after landing
        // anew.
        if (event.type != SDL_FINGERDOWN) return;
        // Reuses the first free slot. With fingers in slots 0 and 1, lifting the first lets the
        // next one take 0.
        finger = std::ranges::find(fingers, std::optional<std::int64_t>{});
        if (finger == fingers.end()) finger = fingers.emplace(finger);
        *finger = event.tfinger.fingerId;
    }
    const bool down = event.type != SDL_FINGERUP;
    // SDL gives fractions of the window from the top: y = 0.25 in a height of 800 becomes 0.75 *
    // 800 = 600.
    const Vec2 position = Vec2{event.tfinger.x, 1 - event.tfinger.y} * window.Size();
    devices.SetFinger(static_cast<int>(finger - fingers.begin()), down, position);
    // Emptied rather than erased, so the other fingers keep their numbers.
    if (!down) finger->reset();
}

void SystemInput::HandlePadButton(const SDL_Event& event) {
    Pad* pad = devices.FindPad(event.cbutton.which);
    const auto button = PadButtonOf(event.cbutton.button);
    if (pad && button) pad->Set(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
}

// An event for one axis rereads them all, since a stick's length depends on both of its axes.
void SystemInput::HandlePadAxis(const SDL_Event& event) {
    Pad* pad = devices.FindPad(event.caxis.which);
    if (!pad) return;
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad->Id());
    pad->leftStick = ReadStick(controller, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    pad->rightStick = ReadStick(controller, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    pad->Set(PadButton::LeftTrigger, ReadAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > triggerPress);
    pad->Set(PadButton::RightTrigger, ReadAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > triggerPress);
}

void SystemInput::OpenPad(int deviceIndex) {
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Opening a controller again would raise SDL's count of its users, and the single close in
    // ClosePad would not free it.
    if (devices.FindPad(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        devices.ConnectPad(id, KindOf(controller));
}

void SystemInput::ClosePad(int id) {
    // Closed by id, since the device index no longer applies once the pad is gone.
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    devices.DisconnectPad(id);
}

void SystemInput::UpdateCursor() {
    // Losing the focus frees the mouse for other windows; regaining it captures again if the game
    // still asks for it.
    const bool capture = devices.CursorCaptured() && window.HasFocus();
    // True for one poll only, and worked out before `captured` is updated.
    justCaptured = capture && !captured;
    if (capture != captured) {
        captured = capture;
        SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
        // Puts the freed cursor in the middle, but leaves it alone when another window has the
        // focus.
        if (!capture && window.HasFocus()) SDL_WarpMouseInWindow(nullptr, window.Width() / 2, window.Height() / 2);
    }
    const bool visible = devices.cursorVisible || devices.touchScreen || !window.HasFocus();
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
