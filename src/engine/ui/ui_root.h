#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// The top of a tree of elements. It covers the screen and scales the tree so that the screen is at least
/// `referenceSize` units in both directions: a longer or taller screen gets more units, never smaller ones.
class UiRoot : public UiElement {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    int order = 0;  ///< Higher is drawn later, on top.

    static void Describe(Type<UiRoot>& type);

    /// Screen pixels per interface unit.
    static float Scale();

    void LayOut();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void AnchorDescendants(const SceneObject& object);
    void CoverScreen();
};

/// Gives every text and layout under `object`, itself included and shown or not, its room for being shown, so that a
/// part of an interface that stays hidden until it is shown in play takes no memory then.
void KeepRoomUnder(SceneObject& object);

}  // namespace engine
