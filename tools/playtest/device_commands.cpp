/*
 * Implements the script commands that work the devices directly, each as a function that takes its
 * values from the line's arguments. Down, Up and MoveStick run no frame, so several controls can
 * change before the game sees them, while the others run one for each change. AddDeviceCommands
 * enters them all in the command table with a usage text.
 */
#include "engine/base/text.h"
#include "engine/input/devices.h"
#include "engine/window/window.h"
#include "playtest/controls.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;

void Down(Session&, const Line& line) {
    SetControl(line.arguments[0], true);
}

void Up(Session&, const Line& line) {
    SetControl(line.arguments[0], false);
}

void Tap(Session& session, const Line& line) {
    // A frame follows each change, since a press and release within one frame could go unseen.
    for (const bool down : {true, false}) {
        SetControl(line.arguments[0], down);
        session.RunFrame();
    }
}

void MoveMouse(Session& session, const Line& line) {
    Devices& devices = Devices::Get();
    const Vec2 delta(line.Number(0), line.Number(1));
    // A captured cursor stays where it is and passes on just the motion.
    const Vec2 position = devices.MousePosition() + (devices.CursorCaptured() ? Vec2() : delta);
    // The position is kept within the window, up to 319 for a width of 320, but the motion is
    // passed on in full.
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
    // A push longer than 1 is shortened to 1 and a smaller one is kept: (3, 4) becomes (0.6, 0.8),
    // and (0.5, 0) stays.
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

}  // namespace

// The usage text also sets the number of arguments, counted by its words: "left|right X Y" asks
// for three. That check comes before a command runs, so the functions above index their arguments
// freely.
void AddDeviceCommands(Commands& commands) {
    commands["down"] = {"CONTROL", Down};
    commands["up"] = {"CONTROL", Up};
    commands["tap"] = {"CONTROL", Tap};
    commands["mouse"] = {"DX DY", MoveMouse};
    commands["scroll"] = {"NOTCHES", Scroll};
    commands["stick"] = {"left|right X Y", MoveStick};
    commands["finger"] = {"ID down|move|up X Y", MoveFinger};
}

}  // namespace playtest
