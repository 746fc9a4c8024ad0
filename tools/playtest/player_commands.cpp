#include "game/input/cross_platform_input.h"
#include "game/player/player_controller.h"
#include "playtest/controls.h"
#include "playtest/pilot.h"

namespace playtest {
namespace {

/// On a control that it shares with crouching, going prone takes a long press.
float UsualHold(const std::string& action) {
    const Ref<PlayerController> player = action == "Prone" ? PlayerController::Instance() : nullptr;
    const bool shared = player && CrossPlatformInput::Instance()->IsControlsSame("Crouch", "Prone");
    return shared ? player->consoleToProneTime + 2 * Session::frameTime : 0;
}

/// For the device to be seen at rest, and the game to notice what is now under the crosshair.
void Settle(Session& session) {
    session.RunFor(2 * Session::frameTime);
}

void Act(Session& session, const Line& line) {
    Hands hands(session);
    hands.Act(line.arguments[0], line.Duration(1, UsualHold(line.arguments[0])));
}

void Face(Session& session, const Line& line) {
    Pilot(session).Face(ShownObject(line.Name(0)));
    Settle(session);
}

void GoTo(Session& session, const Line& line) {
    Pilot(session).GoTo(ShownObject(line.Name(0)));
    Settle(session);
}

}  // namespace

void AddPlayerCommands(Commands& commands) {
    commands["act"] = {"ACTION [SECONDS]", Act};
    commands["face"] = {"OBJECT", Face};
    commands["goto"] = {"OBJECT", GoTo};
}

}  // namespace playtest
