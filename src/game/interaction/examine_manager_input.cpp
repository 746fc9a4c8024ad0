/*
 * Turns the player's input into actions on the held item. ReadInput refreshes `keys` and feeds
 * `turning` from a pad, a mouse or a touch field, so it has to run before HandleHeldItem, which
 * acts on both. That method turns the item, opens or closes a paper, takes the item, or goes on to
 * the pointer. A click casts a ray from the camera, and what it hits decides whether something is
 * collected, animated, sent a message or lifted as the second item.
 */
#include "engine/localization/localization.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/input/touch_controls.h"
#include "game/interaction/examine_manager.h"
#include "game/interaction/examine_object_animation.h"
#include "game/interaction/interact_manager.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/inventory.h"

namespace {

constexpr float pointerReach = 5;  ///< Metres.
constexpr float inputPerTouchPixel = 0.01f;
constexpr float longestTap = 12;  ///< Pixels.

void ShowButton(Ref<ButtonState> button, bool show) {
    if (button) button->Object().SetActive(show);
}

}  // namespace

void ExamineManager::ReadInput() {
    // The whole struct is replaced, so a press or a tap from the last reading cannot linger.
    keys = {.rotateKey = input->GetInput<bool>("Fire"),
            .selectKey = input->GetActionPressedOnce(*this, "Fire"),
            .read_takeKey = input->GetActionPressedOnce(*this, "Use"),
            .examineKey = input->GetActionPressedOnce(*this, "Examine"),
            .cursorKey = input->GetActionPressedOnce(*this, "Zoom")};
    if (input->mobileInput) return ReadTouch();

    const Turning::Feel feel{rotateSpeed, rotationDeadzone, rotateSmoothing};
    // A stick gives a rate and is scaled by the length of the frame, while a mouse delta is
    // already the distance moved and takes a factor of 1.
    OnPad() ? turning.Follow(input->GetInput<Vec2>("Look"), TunedFrames(), feel)
            : turning.Follow(input->GetMouseDelta(), 1, feel);
}

void ExamineManager::ReadTouch() {
    keys.examineKey |= input->GetActionPressedOnce(*this, "CloseExamine");
    if (!input->touchField) return;
    const FixedTouchField& field = *input->touchField;
    // A touch has no button to hold, so any movement of the finger counts as the rotate key.
    keys.rotateKey |= field.TouchDist != Vec2();
    // A drag of 20 pixels becomes 0.2 before the player's sensitivity is applied.
    turning.Follow(field.TouchDist * inputPerTouchPixel * input->examineSensitivity, 1,
                   {rotateSpeed, rotationDeadzone, rotateSmoothing});

    if (field.Pressed) {
        // The length of the path is summed, not the distance from the start: 8 pixels out and 8
        // back make 16, which is too long for a tap.
        touchTravel = touchTravel.value_or(0) + Length(field.TouchDist);
        touchPoint = field.PointerOld;
    } else {
        // The exchange empties the travel, so a tap is reported once, on the first reading after
        // release. With no finger down before, infinity keeps it false.
        keys.tap = std::exchange(touchTravel, std::nullopt).value_or(infinity) <= longestTap;
    }
}

void ExamineManager::HandleHeldItem() {
    if (keys.rotateKey && !isReading && !cursorShown) TurnHeldItem();
    // Tested before CanTake, so for a paper this key only switches reading and does not take it.
    if (keys.read_takeKey && isPaper) {
        SetReading(!isReading);
    } else if (keys.read_takeKey && CanTake()) {
        // Returns at once, because `first` may be empty now and FollowPointer dereferences the
        // held item.
        return TakeObject();
    }
    FollowPointer();
}

void ExamineManager::TurnHeldItem() {
    using enum InteractiveItem::ExamineRotate;
    Held& held = Priority();
    const auto freedom = held.item->examineRotate;
    if (freedom == None) return;
    // Otherwise Glide would keep pulling towards `facing` against the player's turning.
    held.facing.reset();
    // Horizontal passes true and false, Vertical false and true, and any other freedom true for
    // both.
    turning.Turn(held.item->Object(), PlayerCam->Object(), freedom != Vertical, freedom != Horizontal);
}

void ExamineManager::SetReading(bool reading) {
    isReading = reading;
    gameManager->PaperTextUI->SetActive(reading);
    if (input->mobileInput) {
        ShowButton(input->CloseExamine, !reading);
        ShowButton(input->Inventory, !reading);
    }
    // Closing needs nothing from the item, so it ends before the note is read.
    if (!reading) return;
    const InteractiveItem& note = *Priority().item;
    gameManager->PaperReadText->text = Translate(note.paperMessage, note.paperMessage);
    gameManager->PaperReadText->fontSize = static_cast<float>(note.paperMessageSize);
}

bool ExamineManager::CanTake() const {
    const InteractiveItem::Type kind = Priority().item->ItemType;
    return kind != InteractiveItem::Type::OnlyExamine && kind != InteractiveItem::Type::InteractObject && !isInspect &&
           inventory->CheckInventorySpace();
}

void ExamineManager::FollowPointer() {
    // The pointer can be showing here when a second item, lifted by a click, does not allow one
    // itself.
    if (!Priority().item->enableCursor) {
        if (cursorShown) ShowPointer(false);
        return;
    }
    // A finger is its own pointer.
    if (keys.tap) return Click(touchPoint);
    if (keys.cursorKey) ShowPointer(!cursorShown);
    if (!cursorShown) return;

    if (OnPad()) gameManager->MoveConsoleCursor(input->GetInput<Vec2>("Movement") * TunedFrames());
    if (keys.selectKey) Click(OnPad() ? Vec2(gameManager->ConsoleCursor->Position()) : input->GetMousePosition());
}

void ExamineManager::ShowPointer(bool show) {
    cursorShown = show;
    OnPad() ? gameManager->ShowConsoleCursor(show) : gameManager->ShowCursor(show);
}

void ExamineManager::Click(Vec2 screenPoint) {
    const std::optional<Hit> hit = CastRay(PlayerCam->ScreenRay(screenPoint), pointerReach, CullLayers);
    if (!hit) return;
    SceneObject& part = hit->Object();
    const Ref<InteractiveItem> item = part.Find<InteractiveItem>();
    const Ref<ExamineObjectAnimation> animation = part.Find<ExamineObjectAnimation>();

    // The order matters for a part that is several things at once: collecting wins over an enabled
    // animation, and that wins over lifting.
    if (item && item->examineCollect) {
        interact->Interact(part);
    } else if (animation && animation->isEnabled) {
        animation->PlayAnimation();
    } else if (!item) {
        part.Send("Interact");
    } else if (item != first.item && !second.item) {
        // Reached only with no second item in hand and for something other than the first, so no
        // more than two are ever held.
        LiftSecond(*item);
    }
}

void ExamineManager::ShowExamineUI() const {
    const InteractiveItem& item = *Priority().item;
    const bool rotates = item.examineRotate != InteractiveItem::ExamineRotate::None;
    if (isPaper) {
        gameManager->ShowPaperExamineSprites(input->ControlOf("Use"), rotates, "Read");
    } else {
        const bool takes = second.item ? item.ItemType != InteractiveItem::Type::OnlyExamine : CanTake();
        gameManager->ShowExamineSprites({.use = takes, .rotate = rotates, .showCursor = item.enableCursor});
    }
    // A paper keeps the button although it is not taken, since the same control opens it for
    // reading.
    HideOrShowMobileCloseUseButtons(true, isPaper || CanTake());
}

void ExamineManager::HideOrShowMobileCloseUseButtons(bool close, bool use) const {
    if (!input->mobileInput) return;
    ShowButton(input->CloseExamine, close);
    ShowButton(input->Use, use);
}
