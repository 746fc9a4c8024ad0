#pragma once

#include "game/core/message_tip.h"
#include "game/core/player_lock.h"
#include "game/core/script_manager.h"
#include "game/input/controls.h"

class ExamineManager;
class FloatingIconManager;
class Inventory;
class IPauseEvent;
class Notification;
class SaveGameHandler;
class UIFadePanel;

namespace engine {
struct ColorGrading;
class UiGroup;
}  // namespace engine

namespace Vantor::Cutscenes {
class CutsceneManager;
}
namespace Vantor::Game::Options {
class AdvancedMenuUI;
}

/// An entry of the help strip.
struct HelpButton {
    std::string Name;
    CrossPlatformControl Control;
};

enum class HideHelpType { Interact, Help };

/// The hub of a game scene. It owns the pause and the inventory panel, locks the player for everyone else, and is the
/// HUD that they write to.
class Duskard_GameManager : public Singleton<Duskard_GameManager> {
public:
    /// Nothing hides that slot of the help strip.
    using HelpSlot = std::optional<HelpButton>;

    /// The slots of the help strip to fill while an object is examined.
    struct ExamineHelp {
        bool putAway = true;
        bool use = true;
        bool rotate = true;
        bool showCursor = true;
        std::string PutAwayText = "Put Away";  ///< Both are phrase ids or plain texts.
        std::string UseText = "Take";
    };

    Ref<SceneObject> Player;
    std::string m_sceneLoader = "SceneLoader";
    bool m_ShowCursor = false;
    bool reallyPause = false;  ///< A pause also stops time and tells the pause listeners.
    bool useGreyscale = true;
    float greyscaleFadeSpeed = 5;

    Ref<SceneObject> PauseGamePanel, MainGamePanel, TabButtonPanel;
    Ref<UiControl> DeadFirstButton;
    Ref<UiImage> Crosshair;
    std::vector<Ref<SceneObject>> ControlSprites;  ///< Key glyphs, hidden with the on-screen controls.

    Ref<SceneObject> PaperTextUI;
    Ref<UiText> PaperReadText;
    std::vector<Ref<UiGroup>> PaperCovered;  ///< Messages that would lie over a note being read.
    /// The icon is on its first child, and the background on the first child of the slider under it.
    Ref<SceneObject> LightPercentagle;
    Ref<UiSlider> ValveSlider;
    Ref<UiGroup> SaveNotification;
    float saveShowTime = 3;  ///< Real seconds.

    Ref<SceneObject> NotificationsPanel, NotificationPanel;
    Asset<Template> NotificationPrefab;
    Asset<Texture> WarningSprite;
    Ref<SceneObject> ExamineNotification, HintNotification;  ///< The caption is on the first child of each.
    Ref<SceneObject> HintMessages, HintTipsPanel;
    Asset<Template> HintTipPrefab;

    Ref<UiImage> ConsoleCursor;
    float ConsoleCursorSpeed = 0;
    Ref<UiText> HealthText;
    Ref<SceneObject> AmmoUI;
    Ref<UiText> BulletsText, MagazinesText;

    /// Prompt, help and tip rows have their glyph on the first child and their label on the second.
    Ref<SceneObject> InteractUI, InteractInfoUI, KeyboardButton1, KeyboardButton2;
    Ref<SceneObject> DownHelpUI, HelpButton1, HelpButton2, HelpButton3, HelpButton4;
    Ref<SceneObject> mobileSavePanel;
    Asset<Texture> pistolSprite;

    Ref<ScriptManager> scriptManager;
    Ref<CrossPlatformInput> crossPlatformInput;
    Ref<Inventory> inventory;
    Ref<SaveGameHandler> saveHandler;

    bool isPaused = false;
    bool isHeld = false;  ///< A prop is carried, so no prompt is shown.
    bool canGrab = false;
    bool isGrabbed = false;
    bool isExamining = false;  ///< Cleared by every hint and caption, unlike `realIsExamining`.
    bool realIsExamining = false;
    bool isWeaponZooming = false;
    bool isOverlapping = false;  ///< The inventory may not open.
    bool MeleeInArms = false;
    bool MobileInventoryShow = false;
    bool uiInteractive = true;  ///< False once the player is dead.
    bool isGamepad = false;
    CrossPlatformControl UseKey, GrabKey, ThrowKey, RotateKey, CursorKey;

    static void Describe(Type<Duskard_GameManager>& type);

    /// Takes one of `locks`.
    void LockPlayerControls(const PlayerLock& lock);
    void SetBlur(bool enable, BlurredCameras cameras, bool reset = false);
    /// With the on-screen controls the cursor is never hidden.
    void ShowCursor(bool state) const;
    bool CheckController() const;

    /// `T` is a script on the player's rig.
    template <class T>
    void LockScript(bool state) const;
    template <class T>
    bool IsEnabled() const;
    using Component::IsEnabled;

    void Unpause();
    void ShowInventory(bool show);
    void GreyscaleScreen(bool grey);
    void UIPreventOverlap(bool state) { isOverlapping = state; }
    void MobilePause() { PauseKey = true; }
    void MobileInventory() { InventoryKey = true; }

    /// `row` is 1 or 2.
    void ShowInteractSprite(int row, std::string_view keyName, const CrossPlatformControl& control);
    void ShowInteractInfo(std::string_view info);
    void HideSprites(HideHelpType type);
    void ShowHelpButtons(const HelpSlot& help1, const HelpSlot& help2 = {}, const HelpSlot& help3 = {},
                         const HelpSlot& help4 = {});
    void ShowExamineSprites(const ExamineHelp& help);
    void ShowPaperExamineSprites(const CrossPlatformControl& examineKey, bool rotate, std::string_view examineText);
    void ShowGrabSprites();
    Asset<Texture> GetKeySprite(const std::string& key) const;

    void AddMessage(std::string_view message);
    void AddPickupMessage(std::string_view itemName);
    /// Does nothing while a row with that id is shown; the rows of the other messages have the empty id.
    void AddSingleMessage(std::string_view message, std::string_view id, bool isWarning = false);
    void WarningMessage(std::string_view warning);

    /// `time` is the seconds that it is held for.
    void ShowHint(std::string_view hint, float time = 3, std::span<const MessageTip> tips = {});
    /// Stays until `HideExamine`.
    void ShowExamineText(std::string_view text);
    void HideExamine();

    /// Levels above 1 are percentages, and others fractions.
    void ShowLightPercentagle(float start, bool fadeIn = true, const Asset<Texture>& icon = {});
    void UpdateLightPercent(float value);
    float PercentToValue(float value) const { return value > 1 ? value / 100 : value; }

    void ShowSaveNotification();
    void ShowMobileFireZoom(bool show);
    void ShowConsoleCursor(bool state);
    void MoveConsoleCursor(Vec2 movement);
    void ShowDeadPanel();

    /// At once, past the loading scene.
    void ChangeScene(const std::string& sceneName);
    /// Carries the player's state over. When that cannot be written, play goes on here.
    void LoadNextScene(const std::string& scene);
    void Retry();

private:
    enum class Greyscale { Off, In, Out };

    static void DescribeHud(Type<Duskard_GameManager>& type);
    static void DescribeState(Type<Duskard_GameManager>& type);
    static void DescribeOperations(Type<Duskard_GameManager>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnInputsInitialized(Device device);
    void FindColorGrading();
    ColorGrading* Grading() const;

    void ReadInput();
    void HandlePauseKey();
    void HandleInventoryKey();
    bool IsCutsceneRunning() const;
    void TogglePause();
    void SetPaused(bool paused);
    void LockForMenu(bool open);
    void FollowInventoryPanel();
    void FollowPaper() const;
    void ShowMobileRightButtons(bool show);
    void FadeGreyscale();
    Routine AntiPauseSpam();

    void EnablePlayer(bool enable) const;
    void ApplyBlur(const PlayerLock& lock);
    void LockByValues(bool controller, bool interact, bool cursorVisible, int blurLevel, bool blurEnable,
                      bool resetBlur, int forceLockLevel);
    void SetScriptEnabled(Ref<Component> script, const TypeInfo& type, bool state) const;

    void FindLightBar();
    void SetupUI();
    /// The prompts for what the player looks at are hidden until the first is shown, in play, so their texts and rows
    /// are given their room with the level.
    void KeepPromptsReady() const;
    void SetKey(SceneObject& row, const CrossPlatformControl& control, std::string_view label) const;
    bool OnTouch() const;
    Notification& AddNotification(std::string_view message, const Asset<Texture>& icon);
    void CapNotifications();
    void ShowAuthoredHint(std::string_view hint, float time, const std::optional<std::vector<MessageTip>>& tips);
    void ClearTips();
    Routine ShowSaveToast();

    Ref<UIFadePanel> FadePanel() const;
    Routine CarryOverTo(std::string scene);
    Routine LoadScene(std::string scene, int loadState);

    Ref<PostVolume> postProcessing;
    Ref<Vantor::Game::Options::AdvancedMenuUI> menuUI;
    Ref<Vantor::Cutscenes::CutsceneManager> cutscene;
    Ref<FloatingIconManager> floatingIcons;
    Ref<ExamineManager> examineManager;

    std::vector<Ref<IPauseEvent>> PauseEvents;
    std::vector<Ref<SceneObject>> Notifications;   ///< Oldest first.
    std::vector<Ref<SceneObject>> PickupMessages;  ///< The tip rows of the current hint.
    std::vector<std::string> menuActions;          ///< Those still read while the game is paused.
    std::vector<std::string> panelActions;         ///< And while the inventory is open: its shortcuts too.
    Ref<UiText> HintText, ExamineTxt;
    Asset<Texture> defaultIcon;
    Ref<UiSlider> lightSlider;
    Ref<UiImage> lightBackground;
    RoutineHandle saveToast;
    RoutineHandle sceneChange;

    Greyscale greyscale = Greyscale::Off;
    BlurredCameras oldBlurLevel = BlurredCameras::None;  ///< Of the sticky lock.
    bool playerLocked = false;
    bool antiSpam = false;
    bool PauseKey = false;
    bool InventoryKey = false;
    bool isPressedPause = false;  ///< Toggled in this frame.
    bool isPressedInv = false;
};

template <class T>
void Duskard_GameManager::LockScript(bool state) const {
    SetScriptEnabled(scriptManager->GetScript<T>(), TypeOf<T>(), state);
}

template <class T>
bool Duskard_GameManager::IsEnabled() const {
    const Ref<T> script = scriptManager->GetScript<T>();
    return script && script->IsEnabled();
}
