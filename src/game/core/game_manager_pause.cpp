/*
 * Runs the manager's frame: it reads input, turns key presses into pausing or opening the
 * inventory, and brings the rest of the HUD in line with what is open. TogglePause and
 * ShowInventory both end up in LockForMenu, so they share one set of control locks. SetPaused
 * carries the pause out, while the grey fade is only requested there and is worked off by
 * FadeGreyscale in later frames. Everything after the input step is skipped while uiInteractive is
 * false.
 */
#include "engine/render/post_volume.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/pause_event.h"
#include "game/input/cross_platform_input.h"
#include "game/input/touch_controls.h"
#include "game/interaction/examine_manager.h"
#include "game/interaction/floating_icon_manager.h"
#include "game/inventory/inventory.h"
#include "game/menu/advanced_menu_ui.h"
#include "game/player/player_functions.h"
#include "game/world/cutscene_manager.h"

namespace {

constexpr float pauseCooldown = 0.5f;  ///< Real seconds.
constexpr float fullyGrey = -100;
constexpr float saturationPerSpeed = 20;  ///< A second, for each unit of `greyscaleFadeSpeed`.

}  // namespace

void Duskard_GameManager::OnFrame() {
    if (Object().SiblingIndex() != 0) Object().SetSiblingIndex(0);
    // Comes before the check below, so that input is still suspended while the UI is not
    // interactive.
    if (crossPlatformInput->inputsLoaded) ReadInput();
    if (!uiInteractive) return;

    HandlePauseKey();
    HandleInventoryKey();
    FollowInventoryPanel();
    FollowPaper();
    CapNotifications();
    FadeGreyscale();
}

void Duskard_GameManager::ReadInput() {
    CrossPlatformInput& input = *crossPlatformInput;
    PauseKey = input.GetActionPressedOnce(*this, "Pause");
    InventoryKey = input.GetActionPressedOnce(*this, "Inventory");
    UseKey = input.ControlOf("Use");
    GrabKey = input.ControlOf("Examine");
    RotateKey = input.ControlOf("Fire");
    ThrowKey = CursorKey = input.ControlOf("Zoom");

    if (uiInteractive) {
        // Pausing wins over an open inventory in the choice of the second argument.
        input.SuspendInput(isPaused || (inventory && inventory->isInventoryShown),
                           isPaused ? menuActions : panelActions);
    } else {
        input.SuspendInput(true);
    }
}

bool Duskard_GameManager::IsCutsceneRunning() const {
    return cutscene && cutscene->cutsceneRunning;
}

void Duskard_GameManager::HandlePauseKey() {
    // isPressedPause makes one press toggle once: it is set here and cleared in the branch below
    // after the key is up.
    if (PauseKey && !isPressedPause && !antiSpam && !menuUI->IsLocked && !IsCutsceneRunning()) {
        isPressedPause = true;
        TogglePause();
    } else if (!PauseKey && std::exchange(isPressedPause, false)) {
        // The std::exchange above lets this run once per release, not on each frame without the
        // key.
        crossPlatformInput->SuspendInput(false);
    }
}

void Duskard_GameManager::TogglePause() {
    Start(AntiPauseSpam());
    if (isPaused) {
        Unpause();
        menuUI->ResetPanels();
    } else {
        SetPaused(true);
        menuUI->OnShowMenu(true);
    }
    // Also under the sticky lock, which leaves it alone.
    LockScript<PlayerFunctions>(!isPaused);
}

Routine Duskard_GameManager::AntiPauseSpam() {
    antiSpam = true;
    // Must be real time: SetPaused may have set the time scale to 0, and a wait in game time would
    // then not end.
    co_await RealSeconds{pauseCooldown};
    antiSpam = false;
}

void Duskard_GameManager::Unpause() {
    // An inventory left open under the pause menu is closed too, since SetPaused(false) applies
    // the locks for a closed menu.
    TabButtonPanel->SetActive(false);
    SetPaused(false);
}

void Duskard_GameManager::SetPaused(bool paused) {
    isPaused = paused;
    PauseGamePanel->SetActive(paused);
    MainGamePanel->SetActive(!paused);
    if (useGreyscale) GreyscaleScreen(paused);
    LockForMenu(paused);
    if (!reallyPause) return;

    for (const Ref<IPauseEvent> listener : PauseEvents) {
        if (listener) listener->OnPauseEvent(paused);
    }
    SetTimeScale(paused ? 0 : 1);
}

void Duskard_GameManager::LockForMenu(bool open) {
    Crosshair->SetEnabled(!open);
    if (floatingIcons) floatingIcons->SetAllIconsVisible(!open);
    LockPlayerControls(open ? locks::menuOpened : locks::menuClosed);
}

void Duskard_GameManager::HandleInventoryKey() {
    if (InventoryKey && !isPressedInv && !isPaused && !isOverlapping && !IsCutsceneRunning()) {
        ShowInventory(!TabButtonPanel->IsActiveSelf());
        // Set after the call, because ShowInventory writes the same flag and leaves it false when
        // closing.
        isPressedInv = true;
    } else if (!InventoryKey && std::exchange(isPressedInv, false)) {
        crossPlatformInput->SuspendInput(false);
    }
}

void Duskard_GameManager::ShowInventory(bool show) {
    isPressedInv = show;
    TabButtonPanel->SetActive(show);
    LockForMenu(show);
    if (!show) return;
    HideSprites(HideHelpType::Interact);
    HideSprites(HideHelpType::Help);
}

/// Others hide the panel too, so what depends on it is settled every frame.
void Duskard_GameManager::FollowInventoryPanel() {
    const bool closed = !TabButtonPanel->IsActiveSelf();
    NotificationsPanel->SetActive(closed);
    if (examineManager) examineManager->SetEnabled(closed);
    if (crossPlatformInput->mobileInput) ShowMobileRightButtons(closed);
}

/// Messages that come while a note is read go on, unseen, rather than cover it.
void Duskard_GameManager::FollowPaper() const {
    const float alpha = PaperTextUI->IsActiveSelf() ? 0 : 1;
    for (const Ref<UiGroup> group : PaperCovered) group->alpha = alpha;
}

void Duskard_GameManager::ShowMobileRightButtons(bool show) {
    if (crossPlatformInput->Pause) crossPlatformInput->Pause->Object().SetActive(show);
    if (crossPlatformInput->touchField) crossPlatformInput->touchField->Object().SetActive(show);
}

void Duskard_GameManager::GreyscaleScreen(bool grey) {
    // Only notes the direction; FadeGreyscale changes the picture.
    greyscale = grey ? Greyscale::In : Greyscale::Out;
}

void Duskard_GameManager::FadeGreyscale() {
    ColorGrading* grading = Grading();
    if (greyscale == Greyscale::Off || !grading) return;
    // Unscaled, so the fade runs while paused. With a speed of 2 and a frame of 0.05 seconds, the
    // step is 0.05 * 2 * 20 = 2 units.
    const float step = UnscaledFrameTime() * greyscaleFadeSpeed * saturationPerSpeed;
    grading->saturation = MoveTowards(grading->saturation, greyscale == Greyscale::In ? fullyGrey : 0, step);
}
