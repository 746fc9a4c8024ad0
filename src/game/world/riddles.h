#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/prelude.h"
#include "game/save/saveable.h"

class TriggerEvent;

namespace Vantor::Cutscenes {
class CutsceneManager;
}

/// A board of tiles that opens, once, when all of them are turned the right way. A scene has one.
class Riddle1 : public Component, public ISaveable {
public:
    /// The one created last, to which every tile reports.
    static inline constinit Ref<Riddle1> instance;

    Ref<SceneObject> rotatebleObjectsParent;  ///< Its children are the tiles.
    Ref<Animator> openAnim;                   ///< Told to "Open" when there is no cutscene.
    Ref<Collider> boardCollider;
    Ref<SceneObject> particle;
    Vec3 NeedlyRootationState;  ///< The local angles of a tile that is right.
    std::string cutsceneName = "Zombie";
    Ref<TriggerEvent> trigger;

    bool CutsceneActive = false;  ///< It has been solved.

    static void Describe(Type<Riddle1>& type);

    void CheckObjectsInRightPosition();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    /// Opens the board, without what solving it sets off.
    void ShowSolved();

    Ref<Vantor::Cutscenes::CutsceneManager> cutsceneManager;
    std::vector<Ref<SceneObject>> rotatebleObjectsTransform;
    std::vector<Ref<Collider>> rotatebleObjectsColliders;
};

/// A tile of the board, which turns a quarter at a time.
class AnimScripts : public Component, public ColliderPressListener {
public:
    float animSpeed = 2;  ///< Hundreds of degrees a second; 0 turns at once.
    Vec3 RotationVector = axis::forward;

    static void Describe(Type<AnimScripts>& type);

    void RotateAnim();
    void OnColliderPressed() override { RotateAnim(); }

private:
    bool IsTurning() const { return turn.IsRunning(); }
    Routine TurnAQuarter();

    RoutineHandle turn;
};

/// Counts the items put in their places, and runs an event when all are there.
class BudhaRiddle : public Component, public ISaveable {
public:
    int NeedItemsCount = 0;
    Event CallEvent;

    int currentItemsCount = 0;

    static void Describe(Type<BudhaRiddle>& type);

    void AddItem();
    void DoEvent() { CallEvent(); }

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;
};
