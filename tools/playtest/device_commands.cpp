#include "engine/base/text.h"
#include "engine/input/devices.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/window.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int scriptedPad = 0;
/// Clear of the numbers that scripts give their own fingers.
constexpr int clickingFinger = 99;

Pad& ThePad() {
    Pad* pad = Devices::Get().FindPad(scriptedPad);
    if (!pad) throw BadScript("there is no pad; run with --device pad");
    return *pad;
}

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

void SetControl(std::string_view name, bool down) {
    constexpr std::string_view padPrefix = "pad.";
    if (const auto key = ParseKey(name)) return Devices::Get().SetKey(*key, down);
    const auto button = name.starts_with(padPrefix) ? ReadPadButton(name.substr(padPrefix.size())) : std::nullopt;
    if (!button) throw BadScript(fmt::format("there is no control \"{}\"", name));
    ThePad().Set(*button, down);
}

void Down(Session&, const Line& line) {
    SetControl(line.arguments[0], true);
}

void Up(Session&, const Line& line) {
    SetControl(line.arguments[0], false);
}

void Tap(Session& session, const Line& line) {
    for (const bool down : {true, false}) {
        SetControl(line.arguments[0], down);
        session.RunFrame();
    }
}

void MoveMouse(Session& session, const Line& line) {
    Devices& devices = Devices::Get();
    const Vec2 delta(line.Number(0), line.Number(1));
    const Vec2 position = devices.MousePosition() + (devices.CursorCaptured() ? Vec2() : delta);
    devices.MoveMouse(glm::clamp(position, Vec2(), Window::Get().Size() - 1.f), delta);
    session.RunFrame();
}

void Scroll(Session& session, const Line& line) {
    Devices::Get().Scroll({0, line.Number(0)});
    session.RunFrame();
}

void MoveStick(Session&, const Line& line) {
    const std::string& side = line.arguments[0];
    if (side != "left" && side != "right") throw BadScript("a stick is left or right");
    const Vec2 push(line.Number(1), line.Number(2));
    (side == "left" ? ThePad().leftStick : ThePad().rightStick) = push / std::max(Length(push), 1.f);
}

void MoveFinger(Session& session, const Line& line) {
    const std::optional<int> id = ParseNumber<int>(line.arguments[0]);
    const std::string& motion = line.arguments[1];
    if (!id || *id < 0) throw BadScript("a finger's id is a whole number from 0");
    if (motion != "down" && motion != "move" && motion != "up") throw BadScript("a finger goes down, move or up");
    Devices::Get().SetFinger(*id, motion != "up", {line.Number(2), line.Number(3)});
    session.RunFrame();
}

/// Where a player would aim: the middle of the element, provided that nothing else lies over it there.
Vec2 AimAt(const std::string& path) {
    const Ref<SceneObject> object = FindObject(path);
    if (!object) throw Unmet(fmt::format("there is no object \"{}\"", path));
    if (!object->IsActive()) throw Unmet("it is not shown");
    Ui::Get().LayOut();
    const Ref<UiRect> rect = object->Find<UiRect>();
    if (!rect) throw Unmet("it is not an interface element");
    const Vec2 point = rect->ScreenBox().Center();
    const SceneObject* hit = Ui::Get().HitTest(point);
    if (!hit) throw Unmet("nothing catches the pointer there");
    const bool onItsParent = object->IsWithin(*hit) && hit->Find<PressListener>();
    if (!hit->IsWithin(*object) && !onItsParent) throw Unmet(fmt::format("the pointer meets {}", hit->FullPath()));
    return point;
}

void Click(Session& session, const Line& line) {
    Devices& devices = Devices::Get();
    const Vec2 point = AimAt(line.Name(0));
    if (devices.CursorCaptured()) throw Unmet("the cursor is locked");
    for (const bool down : {true, false}) {
        if (devices.touchScreen) {
            devices.SetFinger(clickingFinger, down, point);
        } else {
            devices.MoveMouse(point, {});
            devices.SetKey(Key::MouseLeft, down);
        }
        session.RunFrame();
    }
}

}  // namespace

void ConnectDevice(Device device) {
    Devices::Get().touchScreen = device == Device::Touch;
    if (device == Device::Pad) Devices::Get().ConnectPad(scriptedPad, PadKind::XInput);
}

void AddDeviceCommands(Commands& commands) {
    commands["down"] = {"CONTROL", Down};
    commands["up"] = {"CONTROL", Up};
    commands["tap"] = {"CONTROL", Tap};
    commands["mouse"] = {"DX DY", MoveMouse};
    commands["scroll"] = {"NOTCHES", Scroll};
    commands["stick"] = {"left|right X Y", MoveStick};
    commands["finger"] = {"ID down|move|up X Y", MoveFinger};
    commands["click"] = {"OBJECT", Click};
}

}  // namespace playtest
