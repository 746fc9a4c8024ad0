#pragma once

#include "engine/physics/listeners.h"
#include "game/core/message_tip.h"
#include "game/inventory/custom_item_data.h"
#include "game/save/saveable.h"

/// Something in the world that can be taken, examined or used. Its meshes may be on its object or under it.
class InteractiveItem : public Component, public ISaveable, public ContactListener {
public:
    enum class Type { OnlyExamine, GenericItem, InventoryItem, ArmsItem, BackpackExpand, InteractObject };
    enum class ExamineType { None, Object, AdvancedObject, Paper };
    enum class ExamineRotate { None, Horizontal, Vertical, Both };
    enum class MessageType { None, PickupHint, Message, ItemName };
    enum class DisableType { DisableRenderer, DisableObject, Destroy, None };
    using MessageTip = ::MessageTip;

    Type ItemType = Type::GenericItem;
    ExamineType examineType = ExamineType::None;
    ExamineRotate examineRotate = ExamineRotate::Both;
    MessageType messageType = MessageType::None;
    DisableType disableType = DisableType::DisableRenderer;

    int inventoryID = 0;
    int weaponID = 0;  ///< The switcher id of the held item that it gives.
    int pickupAmount = 1;
    int backpackExpandAmount = 0;
    bool pickupSwitch = false;  ///< Draw the held item at once.
    bool autoShortcut = false;
    std::vector<ItemHashtable> itemHashtables;
    Asset<AudioClip> pickupSound;
    float pickupVolume = 1;

    std::string examineName, itemMessage;  ///< Both become the title of its entry in the item database.
    bool showItemName = false;
    float messageShowTime = 3;
    std::vector<MessageTip> MessageTips;  ///< The action "?" stands for the shortcut bound at the pickup.
    bool floatingIconEnabled = true;

    std::string paperMessage;  ///< A phrase id or a plain text.
    int paperMessageSize = 15;
    float examineDistance = 0.5f;
    bool examineCollect = false;
    bool enableCursor = false;
    bool faceToCamera = false;
    Vec3 faceRotation;
    bool moveCameraInsteadObject = false;
    bool runCollidersInExamine = false;
    Ref<SceneObject> CollidersParent;
    std::vector<Ref<Collider>> CollidersDisable, CollidersEnable, boxColliders;
    Asset<AudioClip> examineSound;
    float examineVolume = 1;

    bool isExamined = false;
    CustomItemData customData;
    Vec3 lastFloorPosition;  ///< Where it last touched something solid.

    static void Describe(engine::Type<InteractiveItem>& type);

    bool GoesInInventory() const { return ItemType == Type::InventoryItem || ItemType == Type::ArmsItem; }

    void UseObject();
    /// False takes it out of the world while its object stays; true does nothing.
    void DisableObject(bool state);
    void EnableObject();
    void CreateCustomData(const std::vector<ItemHashtable>& pairs);
    /// Flips the colliders that are used while it is examined.
    void ShowHideColliders();
    void UpdateLocalization();
    /// Takes its title from the item database again, a second from now.
    void DelayBeforeTranslation();
    /// Notes where it now is, if it moved to another parent.
    void KeepPath();

    void OnContactEnter(const Contact& contact) override;
    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void TakeDatabaseTitle();
    void NotePath();
    void RunPickupEvents() const;
    void SetPresent(bool present) const;

    Ref<SoundSource> audioSource;
    std::vector<Ref<Collider>> parentBoxColliders;
    std::string objectParentPath;
};
