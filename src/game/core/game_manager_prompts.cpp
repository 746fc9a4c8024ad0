/*
 * Shows the player which control does what, through interaction rows, up to four help buttons and
 * touch buttons, and also moves the console cursor. The examine and grab methods turn phrases and
 * bindings into HelpSlot values, ShowHelpButtons spreads these over the four slots, and SetKey
 * fills a row's label and glyph or hides it. HideSprites takes the prompts down again. Bindings
 * such as GrabKey come from ReadInput, so a prompt shows the binding that was current when it was
 * opened.
 */
#include "engine/localization/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/input/control_sprites.h"
#include "game/input/cross_platform_input.h"
#include "game/input/touch_controls.h"

namespace {

void ShowButton(Ref<ButtonState> button, bool show) {
    if (button) button->Object().SetActive(show);
}

/// Hiding a button lets go of it, and a door dragged out from under the crosshair is still held by it.
void HideUnlessPressed(Ref<ButtonState> button) {
    if (button && !button->buttonPressed) button->Object().SetActive(false);
}

Duskard_GameManager::HelpSlot HelpIf(bool wanted, std::string_view phrase, const CrossPlatformControl& control) {
    // An empty slot rather than a blank button: ShowHelpButtons hides the row for it.
    if (!wanted) return std::nullopt;
    return HelpButton{Translate(phrase, phrase), control};
}

Duskard_GameManager::HelpSlot Help(std::string_view phrase, const CrossPlatformControl& control) {
    return HelpIf(true, phrase, control);
}

void ShowGlyph(UiImage& image, const CrossPlatformControl& control, const CrossPlatformInput& input) {
    if (control.DeviceType == ControlDevice::Mobile) return;
    const CrossPlatformSprites& sprites = *input.crossPlatformSprites;
    const Asset<Texture> glyph = control.DeviceType == ControlDevice::Mouse
                                     ? sprites.GetMouseSprite(control.Control)
                                     : sprites.GetSprite(control.Control, input.GetCurrentPlatform());
    if (!glyph && control.DeviceType == ControlDevice::Keyboard) {
        // The image keeps its earlier sprite and state here, unlike for a mouse or other device,
        // where a missing glyph disables it.
        return LogError("[Control Sprite] The specified control key was not found!");
    }
    image.sprite = glyph;
    // Without a sprite it would be drawn as a plain square.
    image.SetEnabled(static_cast<bool>(glyph));
}

}  // namespace

bool Duskard_GameManager::OnTouch() const {
    return crossPlatformInput->mobileInput;
}

void Duskard_GameManager::SetKey(SceneObject& row, const CrossPlatformControl& control, std::string_view label) const {
    // An empty label leaves the row's earlier text in place.
    if (!label.empty()) row.Child(1)->Find<UiText>()->text = label;
    if (!control.Control.empty()) ShowGlyph(*row.Child(0)->Find<UiImage>(), control, *crossPlatformInput);
    // A row is visible only with a control bound, so an action without a key shows no prompt.
    row.SetActive(!control.Control.empty());
}

void Duskard_GameManager::ShowInteractSprite(int row, std::string_view keyName, const CrossPlatformControl& control) {
    if (isHeld) return;
    InteractUI->SetActive(true);
    if (row == 1) SetKey(*KeyboardButton1, control, keyName);
    if (row == 2 && !OnTouch()) SetKey(*KeyboardButton2, control, keyName);
}

void Duskard_GameManager::ShowInteractInfo(std::string_view info) {
    InteractInfoUI->SetActive(true);
    InteractInfoUI->Find<UiText>()->text = info;
}

void Duskard_GameManager::KeepPromptsReady() const {
    for (const Ref<SceneObject> part : {InteractUI, InteractInfoUI}) KeepRoomUnder(*part);
}

void Duskard_GameManager::HideSprites(HideHelpType type) {
    // Help has its own panel, so the interaction rows are left as they are.
    if (type == HideHelpType::Help) return DownHelpUI->SetActive(false);

    for (const Ref<SceneObject> part : {KeyboardButton1, KeyboardButton2, InteractInfoUI, InteractUI})
        part->SetActive(false);
    if (!OnTouch()) return;
    // Each touch button has its own reason to stay: Use while realIsExamining is set or it is
    // pressed, Examine while isGrabbed is set.
    if (!realIsExamining) HideUnlessPressed(crossPlatformInput->Use);
    if (!isGrabbed) ShowButton(crossPlatformInput->Examine, false);
}

void Duskard_GameManager::ShowHelpButtons(const HelpSlot& help1, const HelpSlot& help2, const HelpSlot& help3,
                                          const HelpSlot& help4) {
    const auto fill = [this](SceneObject& slot, const HelpSlot& help) {
        if (help) {
            SetKey(slot, help->Control, help->Name);
        } else {
            // Clears what an earlier call left in this slot.
            slot.SetActive(false);
        }
    };
    fill(*HelpButton1, help1);
    fill(*HelpButton2, help2);
    fill(*HelpButton3, help3);
    fill(*HelpButton4, help4);
    // This only ever opens the panel; HideSprites(HideHelpType::Help) closes it, and a call with
    // four empty slots leaves it as it was.
    if (!OnTouch() && (help1 || help2 || help3 || help4)) DownHelpUI->SetActive(true);
}

void Duskard_GameManager::ShowExamineSprites(const ExamineHelp& help) {
    // Slots are fixed by position: without use, the second stays hidden and Rotate is still in the
    // third.
    ShowHelpButtons(HelpIf(help.putAway, help.PutAwayText, GrabKey), HelpIf(help.use, help.UseText, UseKey),
                    HelpIf(help.rotate, "Rotate", RotateKey), HelpIf(help.showCursor, "Show Cursor", CursorKey));
    if (OnTouch()) ShowButton(crossPlatformInput->Examine, true);
}

void Duskard_GameManager::ShowPaperExamineSprites(const CrossPlatformControl& examineKey, bool rotate,
                                                  std::string_view examineText) {
    ShowHelpButtons(Help("Put Away", GrabKey), Help(examineText, examineKey), HelpIf(rotate, "Rotate", RotateKey));
}

void Duskard_GameManager::ShowGrabSprites() {
    ShowHelpButtons(Help("Put Away", GrabKey), Help("Rotate", RotateKey), Help("Throw", ThrowKey));
    if (OnTouch()) ShowButton(crossPlatformInput->Examine, true);
}

Asset<Texture> Duskard_GameManager::GetKeySprite(const std::string& key) const {
    // The check makes an unknown key yield null without trying to load it.
    return Assets::Get().Exists(key) ? Load<Texture>(key) : nullptr;
}

void Duskard_GameManager::ShowMobileFireZoom(bool show) {
    const Ref<ButtonState> fire = crossPlatformInput->Fire;
    if (!OnTouch() || !fire) return;
    ShowButton(fire, show);
    // Set on hiding as well, so the button already has the sprite when it is next shown.
    fire->buttonImage->sprite = pistolSprite;
}

void Duskard_GameManager::ShowConsoleCursor(bool state) {
    if (!ConsoleCursor) return;
    ConsoleCursor->Object().SetActive(state);
    // Each call, to show or to hide, puts the cursor back at its local origin.
    ConsoleCursor->Object().SetLocalPosition({});
}

void Duskard_GameManager::MoveConsoleCursor(Vec2 movement) {
    if (!ConsoleCursor || !ConsoleCursor->Object().IsActiveSelf()) return;
    SceneObject& cursor = ConsoleCursor->Object();
    cursor.SetLocalPosition(cursor.LocalPosition() + Vec3(movement * ConsoleCursorSpeed, 0));
}
