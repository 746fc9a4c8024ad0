/*
 * Registers the game manager's members with the engine's type description, pairing a string name
 * with a pointer to each member. Describe enters the general settings itself, then hands the same
 * Type object to three helpers for the on-screen elements, the run-time state and the callable
 * operations. The string is independent of the C++ name, so renaming a member leaves its
 * registered name as it was, and two operations are bound to a method of another name. No values
 * are set here; the pause, notice, prompt and scene methods of the same class read and write the
 * members.
 */
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"

void Duskard_GameManager::Describe(Type<Duskard_GameManager>& type) {
    type.Field("Player", &Duskard_GameManager::Player);
    type.Field("m_sceneLoader", &Duskard_GameManager::m_sceneLoader);
    type.Field("m_ShowCursor", &Duskard_GameManager::m_ShowCursor);
    // When this is false, SetPaused still switches panels and locks the controls, but returns
    // before it tells the pause listeners or changes the time scale.
    type.Field("reallyPause", &Duskard_GameManager::reallyPause);
    // SetPaused checks this before asking for grey; GreyscaleScreen itself does not look at it, so
    // a direct call fades regardless.
    type.Field("useGreyscale", &Duskard_GameManager::useGreyscale);
    // Scaled by 20 saturation units a second: a value of 5 gives 100 units a second, so going from
    // 0 to the full grey of -100 takes one second of unscaled time.
    type.Field("greyscaleFadeSpeed", &Duskard_GameManager::greyscaleFadeSpeed);
    type.Field("PauseGamePanel", &Duskard_GameManager::PauseGamePanel);
    type.Field("MainGamePanel", &Duskard_GameManager::MainGamePanel);
    // Whether this panel is active decides if the inventory counts as open: the inventory key
    // toggles on it, and FollowInventoryPanel reads it each interactive frame.
    type.Field("TabButtonPanel", &Duskard_GameManager::TabButtonPanel);
    type.Field("DeadFirstButton", &Duskard_GameManager::DeadFirstButton);
    DescribeHud(type);
    DescribeState(type);
    DescribeOperations(type);
}

void Duskard_GameManager::DescribeHud(Type<Duskard_GameManager>& type) {
    type.Field("Crosshair", &Duskard_GameManager::Crosshair);
    type.Field("ControlSprites", &Duskard_GameManager::ControlSprites);
    type.Field("PaperTextUI", &Duskard_GameManager::PaperTextUI);
    // FollowPaper sets the alpha of these groups to 0 or 1 on each interactive frame, so another
    // alpha set on them does not last.
    type.Field("PaperCovered", &Duskard_GameManager::PaperCovered);
    type.Field("PaperReadText", &Duskard_GameManager::PaperReadText);
    type.Field("LightPercentagle", &Duskard_GameManager::LightPercentagle);
    type.Field("ValveSlider", &Duskard_GameManager::ValveSlider);
    type.Field("SaveNotification", &Duskard_GameManager::SaveNotification);
    type.Field("saveShowTime", &Duskard_GameManager::saveShowTime);
    type.Field("NotificationsPanel", &Duskard_GameManager::NotificationsPanel);
    type.Field("NotificationPanel", &Duskard_GameManager::NotificationPanel);
    type.Field("NotificationPrefab", &Duskard_GameManager::NotificationPrefab);
    type.Field("WarningSprite", &Duskard_GameManager::WarningSprite);
    type.Field("ExamineNotification", &Duskard_GameManager::ExamineNotification);
    type.Field("HintNotification", &Duskard_GameManager::HintNotification);
    type.Field("HintMessages", &Duskard_GameManager::HintMessages);
    type.Field("HintTipsPanel", &Duskard_GameManager::HintTipsPanel);
    // SetKey fills a row made from this prefab, so it needs an image on its first child and a text
    // on its second.
    type.Field("HintTipPrefab", &Duskard_GameManager::HintTipPrefab);
    type.Field("ConsoleCursor", &Duskard_GameManager::ConsoleCursor);
    // A plain factor on the movement: (2, -1) at a speed of 3 shifts the cursor by (6, -3).
    type.Field("ConsoleCursorSpeed", &Duskard_GameManager::ConsoleCursorSpeed);
    type.Field("HealthText", &Duskard_GameManager::HealthText);
    type.Field("AmmoUI", &Duskard_GameManager::AmmoUI);
    type.Field("BulletsText", &Duskard_GameManager::BulletsText);
    type.Field("MagazinesText", &Duskard_GameManager::MagazinesText);
    type.Field("InteractUI", &Duskard_GameManager::InteractUI);
    type.Field("InteractInfoUI", &Duskard_GameManager::InteractInfoUI);
    type.Field("KeyboardButton1", &Duskard_GameManager::KeyboardButton1);
    type.Field("KeyboardButton2", &Duskard_GameManager::KeyboardButton2);
    type.Field("DownHelpUI", &Duskard_GameManager::DownHelpUI);
    type.Field("HelpButton1", &Duskard_GameManager::HelpButton1);
    type.Field("HelpButton2", &Duskard_GameManager::HelpButton2);
    type.Field("HelpButton3", &Duskard_GameManager::HelpButton3);
    type.Field("HelpButton4", &Duskard_GameManager::HelpButton4);
    type.Field("mobileSavePanel", &Duskard_GameManager::mobileSavePanel);
    type.Field("pistolSprite", &Duskard_GameManager::pistolSprite);
}

void Duskard_GameManager::DescribeState(Type<Duskard_GameManager>& type) {
    type.State("isPaused", &Duskard_GameManager::isPaused);
    type.State("isHeld", &Duskard_GameManager::isHeld);
    type.State("canGrab", &Duskard_GameManager::canGrab);
    type.State("isGrabbed", &Duskard_GameManager::isGrabbed);
    type.State("isExamining", &Duskard_GameManager::isExamining);
    type.State("realIsExamining", &Duskard_GameManager::realIsExamining);
    type.State("isWeaponZooming", &Duskard_GameManager::isWeaponZooming);
    type.State("isOverlapping", &Duskard_GameManager::isOverlapping);
    type.State("MeleeInArms", &Duskard_GameManager::MeleeInArms);
    type.State("MobileInventoryShow", &Duskard_GameManager::MobileInventoryShow);
    // Once false, OnFrame stops after reading input, and ReadInput keeps input suspended;
    // ShowDeadPanel clears it.
    type.State("uiInteractive", &Duskard_GameManager::uiInteractive);
    type.State("isGamepad", &Duskard_GameManager::isGamepad);
    type.State("playerLocked", &Duskard_GameManager::playerLocked);
    // True for half a real second after a pause toggle, during which the pause key is ignored.
    type.State("antiSpam", &Duskard_GameManager::antiSpam);
    // The five keys are copied from the input bindings by ReadInput, so a value written from
    // elsewhere is replaced on the next frame with inputs loaded.
    type.State("UseKey", &Duskard_GameManager::UseKey);
    type.State("GrabKey", &Duskard_GameManager::GrabKey);
    type.State("ThrowKey", &Duskard_GameManager::ThrowKey);
    type.State("RotateKey", &Duskard_GameManager::RotateKey);
    type.State("CursorKey", &Duskard_GameManager::CursorKey);
    // Rows destroyed elsewhere can linger here as null references until CapNotifications drops
    // them.
    type.State("Notifications", &Duskard_GameManager::Notifications);
    type.State("PickupMessages", &Duskard_GameManager::PickupMessages);
}

void Duskard_GameManager::DescribeOperations(Type<Duskard_GameManager>& type) {
    // Bound to LockByValues, not to the LockPlayerControls that this class calls itself with a
    // prepared set of locks.
    type.Operation("LockPlayerControls", &Duskard_GameManager::LockByValues);
    type.Operation("SetBlur", &Duskard_GameManager::SetBlur);
    type.Operation("ShowCursor", &Duskard_GameManager::ShowCursor);
    type.Operation("CheckController", &Duskard_GameManager::CheckController);
    type.Operation("Unpause", &Duskard_GameManager::Unpause);
    type.Operation("ShowInventory", &Duskard_GameManager::ShowInventory);
    type.Operation("GreyscaleScreen", &Duskard_GameManager::GreyscaleScreen);
    type.Operation("UIPreventOverlap", &Duskard_GameManager::UIPreventOverlap);
    type.Operation("MobilePause", &Duskard_GameManager::MobilePause);
    type.Operation("MobileInventory", &Duskard_GameManager::MobileInventory);
    type.Operation("ShowInteractSprite", &Duskard_GameManager::ShowInteractSprite);
    type.Operation("ShowPaperExamineSprites", &Duskard_GameManager::ShowPaperExamineSprites);
    type.Operation("GetKeySprite", &Duskard_GameManager::GetKeySprite);
    type.Operation("ShowInteractInfo", &Duskard_GameManager::ShowInteractInfo);
    type.Operation("HideSprites", &Duskard_GameManager::HideSprites);
    type.Operation("ShowGrabSprites", &Duskard_GameManager::ShowGrabSprites);
    type.Operation("AddMessage", &Duskard_GameManager::AddMessage);
    type.Operation("AddPickupMessage", &Duskard_GameManager::AddPickupMessage);
    type.Operation("AddSingleMessage", &Duskard_GameManager::AddSingleMessage);
    type.Operation("WarningMessage", &Duskard_GameManager::WarningMessage);
    // Bound to ShowAuthoredHint, which takes optional tips and passes an empty list on to ShowHint
    // when there are none.
    type.Operation("ShowHint", &Duskard_GameManager::ShowAuthoredHint);
    type.Operation("ShowExamineText", &Duskard_GameManager::ShowExamineText);
    type.Operation("HideExamine", &Duskard_GameManager::HideExamine);
    type.Operation("ShowLightPercentagle", &Duskard_GameManager::ShowLightPercentagle);
    type.Operation("UpdateLightPercent", &Duskard_GameManager::UpdateLightPercent);
    type.Operation("PercentToValue", &Duskard_GameManager::PercentToValue);
    type.Operation("ShowSaveNotification", &Duskard_GameManager::ShowSaveNotification);
    type.Operation("ShowMobileFireZoom", &Duskard_GameManager::ShowMobileFireZoom);
    type.Operation("ShowConsoleCursor", &Duskard_GameManager::ShowConsoleCursor);
    type.Operation("MoveConsoleCursor", &Duskard_GameManager::MoveConsoleCursor);
    type.Operation("ShowDeadPanel", &Duskard_GameManager::ShowDeadPanel);
    type.Operation("ChangeScene", &Duskard_GameManager::ChangeScene);
    type.Operation("LoadNextScene", &Duskard_GameManager::LoadNextScene);
    type.Operation("Retry", &Duskard_GameManager::Retry);
}
