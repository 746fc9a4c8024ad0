#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

/// Something that is used once, with an item from the inventory, and may give another in exchange.
class InteractWithItem : public Component, public ISaveable {
public:
    static constexpr int none = -1;

    int itemID = none;
    bool removeItem = false;
    int otherItemID = none;
    int otherItemAmount = 1;
    bool addOtherItemID = false;
    std::string hintMessage;  ///< A phrase id or a plain text, shown without the item.
    float messageTime = 3;
    bool showNoItemHint = false;
    Ref<ClipPlayer> animObj;
    std::string animName;
    bool eventAfterAnim = false;
    bool disableOnLoad = false;  ///< A saved game in which it was used switches `animObj` off.
    Asset<AudioClip> interactSound;
    float interactVolume = 1;
    Event InteractEvent;  ///< Also runs when such a game is loaded.

    bool isInteracted = false;

    static void Describe(Type<InteractWithItem>& type);

    void UseObject();
    /// Makes the exchange. When what it gives would find no room, nothing is taken either.
    void OnInventory();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    bool CheckRoom() const;
    Routine FinishAfterAnimation();
    void Finish();

    RoutineHandle animation;
};
