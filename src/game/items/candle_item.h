#pragma once

#include "game/inventory/item_interfaces.h"
#include "game/items/switcher_behaviour.h"
#include "game/save/saveable.h"

class Inventory;
class ItemSwitcher;

/// A candle that burns down in the hand. Blown out, what is left of it goes back into the inventory. Its length is the
/// y scale of `Candle`; its blow-out clip calls `BlowOut_Event`, and none of its clips may loop.
class CandleItem : public SwitcherBehaviour, public ISaveableArmsItem, public IItemValueProvider {
public:
    Ref<SceneObject> CandleGO;  ///< The model, with its clips.
    Ref<SceneObject> Candle, CandleFlame, CandleLight;
    Ref<SceneObject> FlamePosition;

    int InventoryID = 0;
    Asset<AudioClip> BlowOut;
    bool blowOutKeepCandle = false;
    float scaleKeepCandle = 0;  ///< A stub this short is not worth keeping.

    std::string DrawAnimation, HideAnimation, BlowOutAnimation, IdleAnimation;
    float DrawSpeed = 1;
    float HideSpeed = 1;

    bool candleReduction = false;
    float reductionRate = 0;  ///< The share of its length that it loses each second.
    float maxScale = 0;
    float minScale = 0;

    bool isSelected = false;  ///< Authored as set, it is drawn at the start.

    static void Describe(Type<CandleItem>& type);

    void OnSwitcherSelect() override;
    void OnSwitcherDeselect() override;
    void OnSwitcherActivate() override;
    void OnSwitcherDeactivate() override;
    /// It has already left the inventory.
    void OnSwitcherCancel() override { GiveBack(); }
    /// Out of the inventory, it is in the hands until its stub goes back, or until it has burnt out.
    bool IsKeptInHands(bool /*puttingAway*/) const override { return !letGo; }

    /// The percentage that is left.
    std::string OnGetValue() override;
    void OnSetValue(const std::string& value) override;

    void BlowOut_Event();
    void FlameBurnOut() { SetLit(false); }
    /// Stops the player from blowing it out by the "HideItem" action.
    void OnItemBlock(bool blocked) { IsBlocked = blocked; }

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine Draw();
    Routine Burn();
    Routine Leave(std::string clip);
    void Show();
    void SetLit(bool lit);
    void EmptyHands() const;
    void GiveBack();
    bool IsAtRest() const;
    float CandleLength() const { return Candle->LocalScale().y; }
    void SetCandleLength(float length);

    Ref<CrossPlatformInput> input;
    Ref<Inventory> inventory;
    Ref<ItemSwitcher> itemSwitcher;
    Ref<ClipPlayer> clips;
    bool IsBlocked = false;
    bool letGo = false;  ///< Its stub is back in the inventory, or it has burnt out, though its clip may still play.
};
