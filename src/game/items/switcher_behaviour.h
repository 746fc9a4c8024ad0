#pragma once

#include "game/prelude.h"

/// Something the player can hold. The first child of its object is its model, and it counts as shown exactly while
/// that is active.
class SwitcherBehaviour : public Component {
public:
    static void Describe(Type<SwitcherBehaviour>& type);

    /// Draws it, with its animation.
    virtual void OnSwitcherSelect() = 0;
    /// Puts it away, with its animation. An item that is busy may refuse.
    virtual void OnSwitcherDeselect() = 0;
    /// Shows it at once.
    virtual void OnSwitcherActivate() = 0;
    /// Hides it at once.
    virtual void OnSwitcherDeactivate() = 0;
    /// It was waiting for the hands to empty, and will not be drawn after all.
    virtual void OnSwitcherCancel() {}
    /// Every frame that it is held.
    virtual void OnSwitcherDisable(bool /*isGrabbed*/) {}
    /// It is lowered, before a wall or to free the hands, or raised again.
    virtual void OnSwitcherWallHit(bool /*hit*/) {}
    /// Whether a save made now should find it in the hands. One that the inventory keeps all along may be saved as
    /// gone from the moment it is being put away.
    virtual bool IsKeptInHands(bool puttingAway) const { return !puttingAway; }

protected:
    /// Waits until no clip plays.
    static Routine ClipEnd(Ref<ClipPlayer> clips);
};

/// An entry of the switcher that does nothing of its own.
class CommonItemsInArms : public SwitcherBehaviour {
public:
    static void Describe(Type<CommonItemsInArms>& type);

    void OnSwitcherSelect() override {}
    void OnSwitcherDeselect() override {}
    void OnSwitcherActivate() override {}
    void OnSwitcherDeactivate() override {}
};
