/*
 * Draws, uses and puts away what the player holds, mostly through ItemSwitcher, and checks the
 * models, the inventory and the saved values. Tests that depend on timing repeat their steps at
 * several frame rates with RunAt. Several act while a draw, a refill or a change of light is still
 * under way, since that is when an item could be lost or a half-finished value saved.
 */
#include "engine/input/devices.h"
#include "engine/physics/body.h"
#include "engine/physics/hinge.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "game/core/script_manager.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/items/candle_item.h"
#include "game/items/flashlight_item.h"
#include "game/items/item_switcher.h"
#include "game/items/lantern_item.h"
#include "game/items/weapon_controller.h"
#include "support/game_test.h"

namespace {

// These are places in the switcher's list, from 0 to 6, and not the IDs of the inventory, where
// the candle is 7 for example.
enum SwitcherID { flashlight, lantern, candle, pistol, automatic, shotgun, axe };

/// Whether an edge of the mesh passes through the near plane where the camera can see it.
bool CutsNearPlane(const MeshView& view, const Camera& camera) {
    constexpr float aspect = 16 / 9.f;
    // Half the height of the view where it crosses the near plane. A crossing farther out than
    // this cannot be seen.
    const float halfHeight = camera.nearClip * std::tan(Radians(camera.fieldOfView / 2));
    const Mat4 toCamera = glm::inverse(camera.Object().WorldMatrix()) * view.Object().WorldMatrix();
    const Mesh& mesh = *view.GetMesh();
    const auto corner = [&](size_t index) { return Vec3(toCamera * Vec4(mesh.positions[mesh.indices[index]], 1)); };
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        // Each three indices make a triangle, so its last corner joins back to its first: index 5
        // goes to 3, while 3 goes to 4.
        const Vec3 from = corner(i), to = corner(i % 3 == 2 ? i - 2 : i + 1);
        // Skips edges that lie on one side of the plane. It also ensures that the two depths
        // differ, which the interpolation below needs.
        if ((from.z < camera.nearClip) == (to.z < camera.nearClip)) continue;
        const Vec3 cut = Lerp(from, to, InverseLerp(from.z, to.z, camera.nearClip));
        if (std::abs(cut.y) < halfHeight && std::abs(cut.x) < halfHeight * aspect) return true;
    }
    return false;
}

class HeldItems : public GameTest {
protected:
    // Not done in a constructor, because one test opens a scene of its own and has to look up the
    // switcher there.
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
    // The two numbers mean the same flashlight: currentItem 0 is its place in the switcher's list,
    // and startingItemID 3 is its ID in the inventory.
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
            // Snatches the item away in the middle of its drawing. The remainder always gives
            // another item than `id`: 5 leads to 0 and 6 leads to 1.
            switcher->SelectSwitcherItem((id + 1) % axe);
            switcher->DisableItems();
            RunAt(rate, 1.5f);
            EXPECT_TRUE(switcher->IsItemsDeactivated());

            switcher->SelectSwitcherItem(id);
            RunAt(rate, 1.5f);
            EXPECT_TRUE(Model(id).IsActive());
            // Selecting the item that is already held puts it away.
            switcher->SelectSwitcherItem(id);
            RunAt(rate, 1.5f);
            EXPECT_EQ(switcher->currentItem, ItemSwitcher::none);
        }
    }
}

TEST_F(HeldItems, NoneCutsIntoTheCamera) {
    EnterSandbox();
    for (const int item : {9, 11, 13, 14}) Inventory::Instance()->AddItem(item, 1);
    const Camera& camera = *ScriptManager::Instance()->ArmsCamera;
    const auto watch = [&](int id, std::string_view doing, float seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            runtime->Frame(1 / 30.f);
            for (const Ref<MeshView> view : Model(id).FindAllInChildren<MeshView>()) {
                // A failed ASSERT leaves only this lambda, so the later stages are still run and
                // can report their own cuts.
                ASSERT_FALSE(view->IsLive() && CutsNearPlane(*view, camera))
                    << view->Object().FullPath() << " while " << doing;
            }
        }
    };
    for (int id = flashlight; id <= axe; ++id) {
        const Ref<WeaponController> gun = switcher->GetItem(id)->Find<WeaponController>();
        switcher->SelectSwitcherItem(id);
        if (gun) gun->MobileZoom();
        watch(id, "drawn and aimed", 1.6f);
        // With a single round left, holding the button down empties the magazine and leads on to
        // the reload.
        if (gun) gun->bulletsInMag = 1;
        Devices::Get().SetKey(Key::MouseLeft, true);
        watch(id, "used and reloaded", 2);
        Devices::Get().SetKey(Key::MouseLeft, false);
        switcher->FreeHands(true);
        watch(id, "lowered", 1);
        switcher->FreeHands(false);
        switcher->DeselectItems();
        watch(id, "put away", 1.5f);
        ASSERT_EQ(switcher->currentItem, ItemSwitcher::none);
    }
}

TEST_F(HeldItems, AimingSettlesAtAnyFrameRate) {
    EnterSandbox();
    switcher->ActivateItem(pistol);
    WeaponController& weapon = *switcher->GetCurrentItem()->Find<WeaponController>();
    // At 4 frames a second each step lasts a quarter of a second, which would show up any
    // smoothing that overshoots on long steps.
    for (const float rate : {4, 30, 144}) {
        for (const bool aims : {true, false}) {
            const Vec3 place = aims ? weapon.aimPosition : Vec3();
            Devices::Get().SetKey(Key::MouseRight, aims);
            RunAt(rate, 1);
            EXPECT_LT(Distance(Model(pistol).LocalPosition(), place), 0.001f) << rate;
        }
    }
}

TEST_F(HeldItems, ACandleThatHasLeftItsSlotIsDrawnOnceTheHandsAreFreeOrElseGoesBack) {
    constexpr int candleItem = 7;
    EnterSandbox();
    Inventory& inventory = *Inventory::Instance();
    inventory.AddItem(candleItem, 1);
    // The change of mind comes first, because it returns the candle to the inventory for the
    // second pass to use. In that pass the candle stays in the hand.
    for (const bool changesMind : {true, false}) {
        switcher->DisableItems();
        switcher->SelectSwitcherItem(flashlight);
        RunFrames(2);
        // The flashlight is still in the hands, so the candle has left its slot but has to wait.
        // Choosing the axe at this point sends it back.
        inventory.UseItem(0);
        if (changesMind) switcher->SelectSwitcherItem(axe);
        RunSeconds(3);
        EXPECT_EQ(switcher->currentItem, changesMind ? axe : candle);
        EXPECT_EQ(inventory.CheckItemInventory(candleItem), changesMind);
    }
}

TEST_F(HeldItems, ASecondCandleUsedWhileTheFirstWaitsForTheHandsLeavesEachItsLength) {
    constexpr int candleItem = 7;
    EnterSandbox();
    Inventory& inventory = *Inventory::Instance();
    const auto valued = [](std::string value) { return CustomItemData({{Inventory::ITEM_VALUE, std::move(value)}}); };
    inventory.AddItem(candleItem, 1, valued("80"));
    inventory.AddItem(candleItem, 1, valued("20"));
    switcher->SelectSwitcherItem(flashlight);
    RunSeconds(1.5f);
    inventory.UseItem(0);
    inventory.UseItem(1);
    RunFrames(2);

    // Gathers the lengths from the slots and from the candle in the switcher. They are sorted
    // because it does not matter which of the two is where, only that 20 and 80 both survive
    // unmixed.
    std::vector<float> lengths;
    for (const Ref<InventoryItemData> stack : inventory.ItemsCache)
        lengths.push_back(stack->customData.Get<float>(Inventory::ITEM_VALUE));
    lengths.push_back(*ParseNumber<float>(switcher->GetItem(candle)->Find<CandleItem>()->OnGetValue()));
    std::ranges::sort(lengths);
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], 20, 0.01f);
    EXPECT_NEAR(lengths[1], 80, 0.01f);
}

TEST_F(HeldItems, AHingedLanternIsHungAsAtFirstAndItsLimitsAreLoweredOnce) {
    EnterSandbox();
    LanternItem& item = *FindInScene<LanternItem>();
    SceneObject& hung = CreateObject("Hung");
    hung.SetParent(Model(lantern));
    hung.Add<Body>();
    item.useHingeJoint = true;
    item.secondDrawDiff = 5;
    item.hingeLantern = hung.Add<Hinge>();
    // The first draw leaves the lower limit at 0, the second lowers it by secondDrawDiff to -5,
    // and the third must not lower it again.
    for (const float lowest : {0, -5, -5}) {
        switcher->ActivateItem(lantern);
        EXPECT_EQ(item.hingeLantern->GetLimits().min, lowest);
        EXPECT_LT(Angle(hung.LocalRotation() * axis::forward, axis::forward), 0.1f);
        // Turned aside, so that the next draw has to bring back the rotation it had at first.
        hung.SetLocalEulerAngles({0, 30, 0});
    }
}

TEST_F(HeldItems, ASaveDuringARefillKeepsTheOil) {
    EnterSandbox();
    switcher->ActivateItem(lantern);
    LanternItem& item = *FindInScene<LanternItem>();
    item.oilPercentage = 10;
    item.Reload();
    // The refill has only begun, so the save must hold the 100 it leads to and not the 10 it
    // started from.
    EXPECT_EQ(Written(item)["lightPercentage"], Json(100.f));
}

/// Loading takes the saved light as the step that the next is counted down from, so a step caught halfway would
/// leave an empty lantern glowing.
TEST_F(HeldItems, ALanternSavedWhileItStepsDownKeepsTheStepItIsGoingTo) {
    EnterSandbox();
    switcher->ActivateItem(lantern);
    LanternItem& item = *FindInScene<LanternItem>();
    // Just above 95, so that a fifth of a second takes it past the step and the light is caught on
    // its way to 0.95.
    item.oilPercentage = 95.01f;
    RunSeconds(0.2f);
    ASSERT_LT(item.oilPercentage, 95);
    EXPECT_EQ(Written(item)["lightIntensity"], Json(0.95f));
}

TEST_F(HeldItems, ASecondBatteryIsRefusedWhileTheFirstGoesIn) {
    EnterSandbox();
    switcher->ActivateItem(flashlight);
    FlashlightItem& light = *FindInScene<FlashlightItem>();
    // Low enough for a new battery to be allowed. Frames run before each reading, so that the item
    // has updated its flag.
    light.batteryPercentage = 10;
    RunFrames(2);
    ASSERT_TRUE(light.CanReload);
    light.Reload();
    RunFrames();
    EXPECT_FALSE(light.CanReload);
}

}  // namespace
