/*
 * Gathers the scene's helpers on creation, sets up the interface and pause state at the start, and
 * carries out player locks. A lock passes through LockPlayerControls, which sets the controls,
 * cursor and camera blur in turn. A sticky lock, held in playerLocked and oldBlurLevel, outlives
 * the ordinary locks and unlocks made meanwhile.
 */
#include "game/core/game_manager.h"

#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/post_volume.h"
#include "engine/scene/type.h"
#include "game/core/blur.h"
#include "game/core/pause_event.h"
#include "game/input/cross_platform_input.h"
#include "game/interaction/examine_manager.h"
#include "game/interaction/floating_icon_manager.h"
#include "game/interaction/interact_manager.h"
#include "game/inventory/inventory.h"
#include "game/menu/advanced_menu_ui.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"
#include "game/player/player_functions.h"
#include "game/save/save_game_handler.h"
#include "game/world/cutscene_manager.h"

void Duskard_GameManager::OnCreate() {
    // Comes first, because the examine manager and the cameras are reached through it.
    scriptManager = ScriptManager::Instance();
    crossPlatformInput = Find<CrossPlatformInput>();
    menuUI = Find<AdvancedMenuUI>();
    saveHandler = Find<SaveGameHandler>();
    inventory = Find<Inventory>();
    cutscene = Find<Vantor::Cutscenes::CutsceneManager>();
    floatingIcons = Find<FloatingIconManager>();
    examineManager = scriptManager->GetScript<ExamineManager>();

    menuActions = {"Inventory", "Pause"};
    if (inventory) panelActions = inventory->shortcutActions;
    // The inventory's shortcuts come first, then the two menu actions; without an inventory only
    // those two remain.
    panelActions.insert(panelActions.end(), menuActions.begin(), menuActions.end());

    FindColorGrading();
    FindLightBar();
    crossPlatformInput->OnInputsInitialized.Subscribe(*this, &Duskard_GameManager::OnInputsInitialized);
}

void Duskard_GameManager::FindColorGrading() {
    SceneObject& arms = scriptManager->ArmsCamera->Object();
    postProcessing = arms.Find<PostVolume>();
    if (!postProcessing) {
        LogError("[PostProcessing] There is no PostProcessVolume script added to a {}!", arms.name);
    } else if (useGreyscale && !Grading()) {
        LogError("[PostProcessing] Please add ColorGrading Effect to a {} profile in order to use Greyscale.",
                 postProcessing->sharedProfile.Name());
    }
}

// Null without a volume or without the effect in its profile, so callers test it before use. The
// pointer leads into the profile itself, and writing through it changes the picture.
ColorGrading* Duskard_GameManager::Grading() const {
    if (!postProcessing) return nullptr;
    std::optional<ColorGrading>& grading = postProcessing->OwnProfile().colorGrading;
    return grading ? &*grading : nullptr;
}

void Duskard_GameManager::OnInputsInitialized(Device device) {
    isGamepad = device == Device::Gamepad;
    // A gamepad leaves the cursor as it is.
    if (!isGamepad) ShowCursor(m_ShowCursor);
}

void Duskard_GameManager::OnStart() {
    SetupUI();
    Unpause();
    if (crossPlatformInput->mobileInput) {
        for (const Ref<SceneObject> glyph : ControlSprites) glyph->SetActive(false);
    }
    // Replaces the whole effect, so settings not named here return to their defaults.
    if (useGreyscale && Grading()) *Grading() = {.enabled = true, .saturation = 0};
    if (reallyPause) PauseEvents = FindAllInScene<IPauseEvent>();
}

void Duskard_GameManager::OnDisable() {
    if (ColorGrading* grading = Grading()) grading->saturation = 0;
}

// The order matters. Release clears the sticky lock before the controls are set, so its own
// request counts; Take sets it afterwards, for the same reason. In between, a menu that closes
// during a sticky lock cannot free the player, though its cursor and blur requests are still
// handled.
void Duskard_GameManager::LockPlayerControls(const PlayerLock& lock) {
    if (lock.ForceLockLevel == StickyLock::Release) playerLocked = false;
    if (!playerLocked) EnablePlayer(lock.Controller);
    ShowCursor(lock.CursorVisible && !isGamepad);
    if (lock.BlurLevel != BlurredCameras::None) ApplyBlur(lock);
    if (lock.ForceLockLevel == StickyLock::Take) {
        playerLocked = true;
        oldBlurLevel = lock.BlurLevel;
    }
}

/// For authored events, which can only pass a list of values.
void Duskard_GameManager::LockByValues(bool controller, bool /*interact*/, bool cursorVisible, int blurLevel,
                                       bool blurEnable, bool resetBlur, int forceLockLevel) {
    // The numbers have to match the enumerators' values, as the casts do not check them.
    LockPlayerControls({controller, cursorVisible, static_cast<BlurredCameras>(blurLevel), blurEnable, resetBlur,
                        static_cast<StickyLock>(forceLockLevel)});
}

void Duskard_GameManager::EnablePlayer(bool enable) const {
    Player->Find<PlayerController>()->isControllable = enable;
    scriptManager->ScriptGlobalState = enable;
    LockScript<PlayerFunctions>(enable);
    LockScript<MouseLook>(enable);
    // Cleared on locking and unlocking alike.
    if (const Ref<InteractManager> interact = scriptManager->GetScript<InteractManager>()) interact->inUse = false;
}

void Duskard_GameManager::ApplyBlur(const PlayerLock& lock) {
    if (lock.BlurEnable) {
        SetBlur(true, lock.BlurLevel, lock.ResetBlur);
    } else if (playerLocked) {
        // An ordinary unlock under a sticky lock brings back that lock's blur. The reset also
        // clears a camera that only the other lock had blurred.
        SetBlur(true, oldBlurLevel, /*reset=*/true);
    } else {
        SetBlur(false, lock.BlurLevel);
    }
}

// Changes nothing unless both cameras have a Blur. Without a reset, a camera that is not named
// keeps its state; with a reset and Arms, the main camera ends unblurred and only the arms camera
// is set.
void Duskard_GameManager::SetBlur(bool enable, BlurredCameras cameras, bool reset) {
    const SceneObject& main = scriptManager->MainCamera->Object();
    const SceneObject& arms = scriptManager->ArmsCamera->Object();
    const Ref<Blur> mainBlur = main.Find<Blur>();
    const Ref<Blur> armsBlur = arms.Find<Blur>();
    if (!mainBlur) return LogError("[PostProcessing] {} does not have Blur PostProcessing Script.", main.name);
    if (!armsBlur) return LogError("[PostProcessing] {} does not have Blur PostProcessing script.", arms.name);

    if (reset) {
        mainBlur->SetEnabled(false);
        armsBlur->SetEnabled(false);
    }
    if (cameras == BlurredCameras::Main || cameras == BlurredCameras::Both) mainBlur->SetEnabled(enable);
    if (cameras == BlurredCameras::Arms || cameras == BlurredCameras::Both) armsBlur->SetEnabled(enable);
}

void Duskard_GameManager::ShowCursor(bool state) const {
    // Only hiding is refused, so showing still works with the on-screen controls.
    if (!state && crossPlatformInput->mobileInput) return;
    Devices::Get().cursorVisible = state;
    Devices::Get().cursorLocked = !state;
}

bool Duskard_GameManager::CheckController() const {
    return Player->Find<PlayerController>()->isControllable;
}

// The type is passed along because a missing script has no name of its own to report.
void Duskard_GameManager::SetScriptEnabled(Ref<Component> script, const TypeInfo& type, bool state) const {
    if (!script) return LogError("Script {} cannot be locked", type.name);
    script->SetEnabled(state);
}
