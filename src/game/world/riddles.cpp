/*
 * Runs two separate puzzles. Pressing a tile starts a quarter turn, and when that ends the tile
 * asks the board in `Riddle1::instance` to compare all its tiles with the one wanted rotation; the
 * first time they all match, the board starts its cutscene or opening animation and its trigger.
 * BudhaRiddle only counts calls and runs its event at the wanted number. Both save just enough to
 * restore their progress.
 */
#include "game/world/riddles.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/interaction/trigger_event.h"
#include "game/save/saved_block.h"
#include "game/world/cutscene_manager.h"

void Riddle1::Describe(Type<Riddle1>& type) {
    type.Field("rotatebleObjectsParent", &Riddle1::rotatebleObjectsParent);
    type.Field("openAnim", &Riddle1::openAnim);
    type.Field("boardCollider", &Riddle1::boardCollider);
    type.Field("particle", &Riddle1::particle);
    type.Field("NeedlyRootationState", &Riddle1::NeedlyRootationState);
    type.Field("cutsceneName", &Riddle1::cutsceneName);
    type.Field("trigger", &Riddle1::trigger);
    type.State("CutsceneActive", &Riddle1::CutsceneActive);
    type.Operation("CheckObjectsInRightPosition", &Riddle1::CheckObjectsInRightPosition);
}

void Riddle1::OnStart() {
    cutsceneManager = Vantor::Cutscenes::CutsceneManager::Instance();
    for (SceneObject* tile : rotatebleObjectsParent->Children()) {
        rotatebleObjectsTransform.emplace_back(tile);
        rotatebleObjectsColliders.push_back(tile->Find<Collider>());
    }
}

void Riddle1::CheckObjectsInRightPosition() {
    constexpr float tolerance = 1;  // Degrees.
    // Compares rotations and not Euler angles, because different angles can describe the same
    // rotation. A tile one quarter off is 90 degrees away, so a tolerance of 1 only absorbs
    // rounding.
    const auto isRight = [this](Ref<SceneObject> tile) {
        return Angle(tile->LocalRotation(), FromEuler(NeedlyRootationState)) < tolerance;
    };
    if (CutsceneActive || !std::ranges::all_of(rotatebleObjectsTransform, isRight)) return;

    // Set before anything is started, so that a further check, even one made by the cutscene or
    // the trigger, returns at once.
    CutsceneActive = true;
    if (!cutsceneName.empty()) cutsceneManager->PlayOrAddCutscene(cutsceneName);
    ShowSolved();
    if (trigger) trigger->RunTrigger();
}

void Riddle1::ShowSolved() {
    // With a cutscene, the cutscene shows the board opening.
    if (cutsceneName.empty()) openAnim->SetTrigger("Open");
    for (const Ref<Collider> collider : rotatebleObjectsColliders) collider->SetEnabled(true);
    if (boardCollider) boardCollider->SetEnabled(true);
    if (particle) particle->SetActive(false);
}

void Riddle1::OnSave(Json& block) {
    block.Set("cutscene_active", CutsceneActive);
}

void Riddle1::OnLoad(const SavedBlock& block) {
    block.Read("cutscene_active", CutsceneActive);
    if (CutsceneActive) ShowSolved();
}

void AnimScripts::Describe(Type<AnimScripts>& type) {
    type.Field("animSpeed", &AnimScripts::animSpeed);
    type.Field("RotationVector", &AnimScripts::RotationVector);
    type.Operation("RotateAnim", &AnimScripts::RotateAnim);
    type.State("animIsActive", &AnimScripts::IsTurning);
}

// A press during a turn is dropped, not queued. A second routine would take a half-turned tile as
// its start and leave it off the quarter positions.
void AnimScripts::RotateAnim() {
    if (!IsTurning()) turn = Start(TurnAQuarter());
}

Routine AnimScripts::TurnAQuarter() {
    constexpr float quarter = 90;
    constexpr float degreesPerSpeed = 100;
    const Quat start = Object().LocalRotation();
    // Each step is computed from `start`, so rounding does not build up over the frames, and
    // MoveTowards stops at exactly 90. At speed 2 and 0.02 seconds a frame a step is 4 degrees: 22
    // steps reach 88 and the 23rd ends at 90.
    for (float turned = 0; turned < quarter;) {
        turned = animSpeed > 0 ? MoveTowards(turned, quarter, FrameTime() * animSpeed * degreesPerSpeed) : quarter;
        Object().SetLocalRotation(start * AngleAxis(turned, RotationVector));
        co_await EndOfFrame{};
    }
    Riddle1::instance->CheckObjectsInRightPosition();
}

void BudhaRiddle::Describe(Type<BudhaRiddle>& type) {
    type.Field("NeedItemsCount", &BudhaRiddle::NeedItemsCount);
    type.Field("CallEvent", &BudhaRiddle::CallEvent);
    type.State("currentItemsCount", &BudhaRiddle::currentItemsCount);
    type.Operation("AddItem", &BudhaRiddle::AddItem);
    type.Operation("DoEvent", &BudhaRiddle::DoEvent);
}

void BudhaRiddle::AddItem() {
    // Equality makes the event run once: with 3 needed, the third item runs it and the fourth does
    // not.
    if (++currentItemsCount == NeedItemsCount) CallEvent();
}

void BudhaRiddle::OnSave(Json& block) {
    block.Set("currentItemsCount", currentItemsCount);
}

// Restores the count alone; CallEvent is not run here. The upper limit leaves AddItem room to
// count on.
void BudhaRiddle::OnLoad(const SavedBlock& block) {
    block.ReadInRange("currentItemsCount", currentItemsCount, 0, std::numeric_limits<int16_t>::max());
}
