/*
 * Turns the names and paths of a script into presses on the engine's devices and points on the
 * screen. A mistake in the script throws BadScript, and a game that is not in the needed state
 * throws Unmet. Nothing here runs a frame, so a caller must run one before the game can react.
 */
#include "playtest/controls.h"

#include "engine/input/devices.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int scriptedPad = 0;

// Tries the names that differ from the engine's own first: FaceDown gives South. Other names go on
// to ParsePadButton.
std::optional<PadButton> ReadPadButton(std::string_view name) {
    constexpr std::pair<std::string_view, PadButton> bindingNames[] = {
        {"FaceUp", PadButton::North},
        {"FaceRight", PadButton::East},
        {"FaceDown", PadButton::South},
        {"FaceLeft", PadButton::West},
        {"PS4TouchpadButton", PadButton::Touchpad},
    };
    for (const auto& [bindingName, button] : bindingNames) {
        if (bindingName == name) return button;
    }
    return ParsePadButton(name);
}

}  // namespace

void ConnectDevice(Device device) {
    Devices::Get().touchScreen = device == Device::Touch;
    if (device == Device::Pad) Devices::Get().ConnectPad(scriptedPad, PadKind::XInput);
}

void UnplugPad() {
    Devices::Get().DisconnectPad(scriptedPad);
}

Pad& ThePad() {
    Pad* pad = Devices::Get().FindPad(scriptedPad);
    if (!pad) throw BadScript("there is no pad; run with --device pad");
    return *pad;
}

// A key's name wins over a pad's button, and the prefix keeps the two apart: "pad.FaceDown" is
// looked up as "FaceDown". With a known button but no pad, ThePad throws.
void SetControl(std::string_view name, bool down) {
    constexpr std::string_view padPrefix = "pad.";
    if (const auto key = ParseKey(name)) return Devices::Get().SetKey(*key, down);
    const auto button = name.starts_with(padPrefix) ? ReadPadButton(name.substr(padPrefix.size())) : std::nullopt;
    if (!button) throw BadScript(fmt::format("there is no control \"{}\"", name));
    ThePad().Set(*button, down);
}

SceneObject& ShownObject(const std::string& path) {
    const Ref<SceneObject> object = FindObject(path);
    if (!object) throw Unmet(fmt::format("there is no object \"{}\"", path));
    if (!object->IsActive()) throw Unmet("it is not shown");
    return *object;
}

Vec2 AimAt(const SceneObject& element) {
    // The layout is brought up to date first, since both the box and the hit test depend on it.
    Ui::Get().LayOut();
    const Ref<UiRect> rect = element.Find<UiRect>();
    if (!rect) throw Unmet("it is not an interface element");
    const Vec2 point = rect->ScreenBox().Center();
    const SceneObject* hit = Ui::Get().HitTest(point);
    if (!hit) throw Unmet("nothing catches the pointer there");
    // A hit on a parent counts if that parent listens for presses, as when a button catches the
    // pointer over its label. A plain panel behind the element does not count.
    const bool onItsParent = element.IsWithin(*hit) && hit->Find<PressListener>();
    if (!hit->IsWithin(element) && !onItsParent) throw Unmet(fmt::format("the pointer meets {}", hit->FullPath()));
    return point;
}

}  // namespace playtest
