#pragma once

#include "game/prelude.h"
#include "playtest/session.h"

namespace playtest {

/// A player's hands on whichever device the game is listening to. They let go of everything when they go.
class Hands {
public:
    /// Waits for the game to load its bindings.
    explicit Hands(Session& session);
    ~Hands();

    /// Holds whatever serves the action for at least a frame, then leaves it alone for one.
    void Act(const std::string& action, float seconds);
    /// For the next frame, in the units of the look's input.
    void Look(Vec2 amount);
    /// Until told otherwise: x to the right and y ahead, a unit vector or zero.
    void Walk(Vec2 direction);

private:
    /// Each of these fails when no control serves the action.
    Vec2& Stick(std::string_view action) const;
    void PressMovementKeys(Vec2 direction) const;
    void Touch(const std::string& action, float seconds);
    void Swipe(Vec2 pixels);
    Vec2 FreeLookPoint() const;
    void PushJoystick(Vec2 direction);

    Session& session;
    Ref<CrossPlatformInput> input;
    bool looking = false;
    bool walking = false;
    std::optional<Vec2> lookFinger, walkFinger;
};

}  // namespace playtest
