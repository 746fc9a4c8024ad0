/*
 * Carries out the script commands that act as a player would: performing an action, clicking,
 * facing an object and walking to it. `act`, `face` and `goto` work through `Hands` or `Pilot`,
 * while `click` presses the mouse or a finger itself unless the pad's cursor is on the screen.
 * What the game's present state does not allow ends in `Unmet`.
 */
#include "engine/input/devices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/script_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/player/player_controller.h"
#include "playtest/controls.h"
#include "playtest/pilot.h"

namespace playtest {
namespace {

/// On a control that it shares with crouching, going prone takes a long press.
float UsualHold(const std::string& action) {
    // The player is looked up for "Prone" alone, so every other action gets a hold of 0.
    const Ref<PlayerController> player = action == "Prone" ? PlayerController::Instance() : nullptr;
    const bool shared = player && CrossPlatformInput::Instance()->IsControlsSame("Crouch", "Prone");
    // Two frames beyond the game's own threshold, so that the press surely counts as long.
    return shared ? player->consoleToProneTime + 2 * Session::frameTime : 0;
}

/// For the device to be seen at rest, and the game to notice what is now under the crosshair.
void Settle(Session& session) {
    session.RunFor(2 * Session::frameTime);
}

void Act(Session& session, const Line& line) {
    Hands hands(session);
    // A time given in the script takes the place of the usual hold.
    hands.Act(line.arguments[0], line.Duration(1, UsualHold(line.arguments[0])));
}

void Face(Session& session, const Line& line) {
    // The `Pilot` is a temporary and is gone, along with its `Hands`, before `Settle` runs.
    Pilot(session).Face(ShownObject(line.Name(0)));
    Settle(session);
}

void GoTo(Session& session, const Line& line) {
    Pilot(session).GoTo(ShownObject(line.Name(0)));
    Settle(session);
}

void PressAt(Session& session, Vec2 point) {
    Devices& devices = Devices::Get();
    if (devices.CursorCaptured()) throw Unmet("the cursor is locked");
    // Press and release each get a frame of their own, or the game would never see the button
    // down.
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

void SteerPadCursorTo(Session& session, const UiImage& cursor, Vec2 point) {
    constexpr float closeEnough = 4, slowingDistance = 60;  // Pixels.
    constexpr float gentlestPush = 0.3f, patience = 10;
    Hands hands(session);
    // Each check moves the stick as well, so waiting for this condition is what steers the cursor.
    const auto steer = [&] {
        const Vec2 way = point - Vec2(cursor.Position());
        // Returning here also keeps the division below away from a length of zero.
        if (Length(way) < closeEnough) return true;
        // Full push from 60 pixels away, half at 30, and never below 0.3, which is reached at 18
        // pixels, so that the cursor does not creep or stall.
        hands.Walk(way / Length(way) * std::clamp(Length(way) / slowingDistance, gentlestPush, 1.f));
        return false;
    };
    if (!session.RunUntil(steer, patience)) throw Unmet("the pad's cursor does not get there");
}

void ClickExaminedPart(Session& session, const SceneObject& part) {
    const Ref<Collider> collider = part.Find<Collider>();
    if (!collider) throw Unmet("it has no collider and is not an interface element");
    const Ref<ScriptManager> rig = ScriptManager::Instance();
    if (!rig || !rig->MainCamera) throw Unmet("there is no camera to see it through");
    // The middle of the collider as the main camera shows it on the screen.
    const Vec2 point(rig->MainCamera->WorldToScreen(collider->WorldBounds().Center()));
    const Ref<Duskard_GameManager> game = Duskard_GameManager::Instance();
    const Ref<UiImage> padCursor = game ? game->ConsoleCursor : nullptr;
    // Only a visible pad cursor has to be steered there. Otherwise the mouse or a finger goes to
    // the point directly.
    if (!padCursor || !padCursor->Object().IsActive()) return PressAt(session, point);
    SteerPadCursorTo(session, *padCursor, point);
    Hands(session).Act("Fire", 0);
}

void Click(Session& session, const Line& line) {
    const SceneObject& object = ShownObject(line.Name(0));
    // An object with a `UiRect` is part of the interface and has its place on the screen; anything
    // else has to be found through the camera.
    object.Find<UiRect>() ? PressAt(session, AimAt(object)) : ClickExaminedPart(session, object);
}

}  // namespace

void AddPlayerCommands(Commands& commands) {
    commands["act"] = {"ACTION [SECONDS]", Act};
    commands["click"] = {"OBJECT", Click};
    commands["face"] = {"OBJECT", Face};
    commands["goto"] = {"OBJECT", GoTo};
}

}  // namespace playtest
