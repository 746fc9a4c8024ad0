/*
 * Fills the gamepad page of the menu from the pad's control scheme. The build routine waits for
 * the inputs, removes the old rows, folds the scheme's actions into one row per control and
 * output, and adds those rows to the left or right column. Each row goes into GPCache, which is
 * how a later build finds what to remove. The helper glyphs are refreshed separately and do not
 * use that cache.
 */
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/input/control_sprites.h"
#include "game/input/cross_platform_input.h"
#include "game/menu/advanced_menu_ui.h"

namespace Vantor::Game::Options {
namespace {

using GamepadControl = CrossPlatformControlScheme::GamepadControl;
using GPStruct = AdvancedMenuUI::GPStruct;

/// In the order of the pad's controls, one row for the actions that share a control and an output.
std::vector<GPStruct> RowsOf(std::vector<GamepadControl> controls) {
    // The sort is stable, so actions on one button keep the scheme's order, and that order decides
    // how their names are joined.
    std::ranges::stable_sort(controls, {}, &GamepadControl::GamepadButton);
    std::vector<GPStruct> rows;
    for (const GamepadControl& control : controls) {
        const std::string name = Translate(control.ActionName, control.ActionName);
        const auto shared = std::ranges::find_if(rows, [&](const GPStruct& row) {
            return row.Control == control.GamepadButton && row.Output == control.Output;
        });
        if (shared == rows.end()) {
            rows.push_back({name, control.GamepadButton, control.Output});
        } else {
            // Two actions named Jump and Climb on one control and output give a single row,
            // "Jump/Climb".
            shared->Name += "/" + name;
        }
    }
    return rows;
}

// Without a sprite the image is switched off, and the row shows its name alone.
void ShowSprite(UiImage& image, const Asset<Texture>& sprite) {
    image.sprite = sprite;
    image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

Routine AdvancedMenuUI::BuildGamepadPage() {
    if (!LeftControlPrefab || !RightControlPrefab) co_return;
    co_await Until([this] { return crossPlatformInput->inputsLoaded; });
    ClearGamepadPage();
    // Asked for after the clearing, so with no layout the page is left empty.
    const auto* layout = crossPlatformInput->GamepadAll();
    if (!layout) co_return;

    const Platform platform = crossPlatformInput->GetCurrentPlatform();
    if (const Asset<Texture> pad = crossPlatformInput->crossPlatformSprites->GetGamepadSprite(platform))
        GamepadType->sprite = pad;
    if (GamepadScheme)
        GamepadScheme->Object().FindInChildren<UiText>()->text =
            ToUpper(Translate(layout->schemeName, layout->schemeName));
    for (const GPStruct& entry : RowsOf(layout->gamepadControls)) AddGamepadRow(entry, platform);
}

void AdvancedMenuUI::AddGamepadRow(const GPStruct& entry, Platform platform) {
    // Relies on the order of the enum: controls declared before RightTrigger go left, RightTrigger
    // and later ones go right.
    const bool left = entry.Control < CrossGamepadControl::RightTrigger;
    SceneObject& row =
        Instantiate(left ? LeftControlPrefab : RightControlPrefab, {.parent = left ? LeftGPControls : RightGPControls});
    ShowSprite(*row.Child(0)->Find<UiImage>(),
               crossPlatformInput->crossPlatformSprites->GetSprite(entry.Control, platform));
    row.Child(1)->Find<UiText>()->text = entry.Name;
    GPCache.emplace_back(row);
}

void AdvancedMenuUI::ShowHelperGlyphs() const {
    if (!GamepadHelpersParent) return;
    const CrossPlatformSprites& sprites = *crossPlatformInput->crossPlatformSprites;
    // The object's name is the key to its glyph, so renaming a helper changes what it finds. One
    // with no match keeps the sprite it has.
    for (const SceneObject* helper : GamepadHelpersParent->Children()) {
        const Asset<Texture> glyph = sprites.GetSprite(helper->name, crossPlatformInput->GetCurrentPlatform());
        if (glyph) helper->Child(0)->Find<UiImage>()->sprite = glyph;
    }
}

void AdvancedMenuUI::ClearGamepadPage() {
    // The exchange empties GPCache before the first row is destroyed.
    for (const Ref<SceneObject> row : std::exchange(GPCache, {})) {
        // Hidden too, or it would be drawn beside its replacement for a frame.
        row->SetActive(false);
        row->Destroy();
    }
}

}  // namespace Vantor::Game::Options
