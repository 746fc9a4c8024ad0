#include "game/inventory/inventory.h"
#include "game/items/flashlight_item.h"
#include "game/items/item_switcher.h"
#include "game/items/weapon_controller.h"
#include "support/game_test.h"

namespace {

enum SwitcherID { flashlight, lantern, candle, pistol, automatic, shotgun, axe };

class HeldItems : public GameTest {
protected:
    void EnterSandbox() {
        Enter("Sandbox");
        switcher = FindInScene<ItemSwitcher>();
    }

    SceneObject& Model(int id) const { return *switcher->GetItem(id)->Child(0); }

    void RunAt(float framesPerSecond, float seconds) {
        for (int i = 0; i < RoundToInt(seconds * framesPerSecond); ++i) runtime->Frame(1 / framesPerSecond);
    }

    Ref<ItemSwitcher> switcher;
};

TEST_F(HeldItems, AStartingItemIsDrawn) {
    OpenScene(R"([{"template": "templates/game.json"}, {"template": "templates/hud.json"},
        {"template": "templates/player.json", "overrides": {"Look/Bob/Kickback/Camera/Arms/Kickback/Sway/Bob/Hands": {
            "components": {"ItemSwitcher": {"startWithCurrentItem": true, "currentItem": 0, "startingItemID": 3}}}}}])");
    RunSeconds(1);
    switcher = FindInScene<ItemSwitcher>();
    EXPECT_EQ(switcher->currentItem, flashlight);
    EXPECT_TRUE(Model(flashlight).IsActive());
    EXPECT_TRUE(Inventory::Instance()->CheckItemInventory(3));
}

TEST_F(HeldItems, AnIdOutsideTheListIsLoggedAndChangesNothing) {
    EnterSandbox();
    switcher->ActivateItem(lantern);
    switcher->SelectSwitcherItem(-1);
    switcher->ActivateItem(7);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(switcher->currentItem, lantern);
}

TEST_F(HeldItems, EachIsDrawnAndPutAwayAtAnyFrameRateEvenAfterBeingSnatched) {
    EnterSandbox();
    for (const float rate : {30, 144}) {
        for (int id = flashlight; id <= axe; ++id) {
            SCOPED_TRACE(fmt::format("item {} at {} frames a second", id, rate));
            switcher->SelectSwitcherItem(id);
            RunAt(rate, 0.2f);
            switcher->SelectSwitcherItem((id + 1) % axe);
            switcher->DisableItems();
            RunAt(rate, 1.5f);
            EXPECT_TRUE(switcher->IsItemsDeactivated());

            switcher->SelectSwitcherItem(id);
            RunAt(rate, 1.5f);
            EXPECT_TRUE(Model(id).IsActive());
            switcher->SelectSwitcherItem(id);
            RunAt(rate, 1.5f);
            EXPECT_EQ(switcher->currentItem, ItemSwitcher::none);
        }
    }
}

TEST_F(HeldItems, AimingSettlesAtAnyFrameRate) {
    EnterSandbox();
    switcher->ActivateItem(pistol);
    WeaponController& weapon = *switcher->GetCurrentItem()->Find<WeaponController>();
    for (const float rate : {4, 30, 144}) {
        for (const Vec3& place : {weapon.aimPosition, Vec3()}) {
            weapon.MobileZoom();
            RunAt(rate, 1);
            EXPECT_LT(Distance(Model(pistol).LocalPosition(), place), 0.001f) << rate;
        }
    }
}

TEST_F(HeldItems, ASecondBatteryIsRefusedWhileTheFirstGoesIn) {
    EnterSandbox();
    switcher->ActivateItem(flashlight);
    FlashlightItem& light = *FindInScene<FlashlightItem>();
    light.batteryPercentage = 10;
    RunFrames(2);
    ASSERT_TRUE(light.CanReload);
    light.Reload();
    RunFrames();
    EXPECT_FALSE(light.CanReload);
}

}  // namespace
