#pragma once

#include "game/core/singleton.h"
#include "game/core/ui_fader.h"
#include "game/input/controls.h"
#include "game/inventory/container_item_data.h"

class ContainerItem;
class Duskard_GameManager;
class HealthManager;
class InventoryContainer;
class InventoryContex;
class InventoryItemData;
class InventorySlot;
class ItemSwitcher;
class ScriptManager;
struct ItemExchange;

/// The things that can be done with an item, as the context menu and the on-screen buttons offer them.
struct ItemOptions {
    bool use = false;
    bool combine = false;
    bool examine = false;
    bool drop = false;
    bool shortcut = false;
    bool store = false;
    bool remove = false;

    static void Describe(Type<ItemOptions>& type);
};

/// What the player carries: a grid of slots, the shortcuts bound to them and the shared stash, with the panel that
/// shows them. A slot is free from the moment it is emptied. An id that names no item or slot finds nothing.
class Inventory : public Singleton<Inventory> {
public:
    static constexpr const char* ITEM_VALUE = CustomItemData::valueKey;
    static constexpr const char* ITEM_PATH = CustomItemData::pathKey;
    static constexpr const char* ITEM_TAG = CustomItemData::tagKey;

    struct SlotGrid {
        int row = 0;
        int column = 0;
        int slotID = 0;

        static void Describe(Type<SlotGrid>& type);
    };

    /// No two bindings share a slot or a control.
    struct ShortcutModel {
        Item item;
        int slot = 0;
        std::string shortcut;  ///< The name of a control.

        static void Describe(Type<ShortcutModel>& type);
    };

    Asset<InventoryScriptable> inventoryDatabase;
    Asset<Template> inventorySlot, inventoryItem, containerItem;
    int slotAmount = 0;
    int slotsInRow = 1;
    int maxSlots = 16;  ///< As far as backpacks may raise `slotAmount`.
    Vec2 sizeDelta{70, 70};
    std::vector<std::string> shortcutActions;  ///< In order of preference.
    int itemDropStrength = 10;
    bool takeBackOneByOne = false;

    Ref<SceneObject> SlotsContent, ItemInfoPanel, ButtonsInfoPC, ButtonsInfoConsole;
    Ref<UiText> ItemLabel, ItemDescription;
    Ref<UiImage> InventoryNotification;
    Ref<SceneObject> contexMenu;
    Ref<InventoryContex> contexUse, contexCombine, contexExamine, contexDrop, contexStore, contexShortcut,
        contexRemovable;
    Color NormalContex, SelectedContex;
    Asset<Texture> slotWithItem, slotSelected, slotFrameEmpty, slotFrameItem;
    Color slotDisabled, itemDisabled;
    Ref<SceneObject> ContainterPanel, ContainterContent;
    Ref<UiText> ContainerNameText, ContainerEmptyText, ContainerCapacityText;

    Ref<CrossPlatformInput> input;
    std::vector<Item> AllItems;
    std::vector<Ref<InventorySlot>> Slots;
    std::vector<SlotGrid> SlotsGrid;
    std::vector<Ref<InventoryItemData>> ItemsCache;  ///< The stacks carried, oldest first.
    std::vector<ShortcutModel> Shortcuts;
    ContainerContents FixedContainerData;
    std::vector<Ref<ContainerItem>> ContainterItemsCache;  ///< One row for each stack of the open container.
    int selectedSwitcherID = -1;
    int selectedSlotID = -1;
    bool isInventoryShown = false;
    bool isContexVisible = false;
    bool isDragging = false;

    static void Describe(Type<Inventory>& type);

    /// Joins the item's stack or takes the first free slot; does nothing when it can do neither. Returns the action
    /// of the shortcut that it bound, if any.
    std::string AddItem(int itemID, int amount, const std::optional<CustomItemData>& customData = {},
                        bool autoShortcut = false);
    /// The slot must be free or hold a stack of that item.
    std::string AddItemToSlot(int slotID, int itemID, int amount, const std::optional<CustomItemData>& customData = {},
                              bool autoShortcut = false);
    /// One unit of a stack, or with `all` the whole slot, from the item's first slot or its last.
    void RemoveItem(int ID, bool all = false, bool lastItem = false);
    void RemoveItemAmount(int ID, int Amount);
    void RemoveSlotItem(int slotID, bool all = false);
    void RemoveSelectedItem(bool all = false) { RemoveSlotItem(selectedSlotID, all); }
    void RemoveSelectedItemAmount(int Amount) { RemoveUnits(selectedSlotID, Amount); }
    /// In every slot that holds the item.
    void SetItemAmount(int ID, int Amount);
    void ExpandSlots(int SlotsAmount);

    bool CheckInventorySpace() const { return FirstFreeSlot() >= 0; }
    bool CheckItemInventory(int ID) const { return GetItemSlotID(ID) >= 0; }
    bool CheckItemInventoryStack(int ID) const;
    bool CheckSWIDInventory(int SwitcherID) const;
    bool AnyInventroy() const { return !ItemsCache.empty(); }
    /// Whether `AddItem(gainedID)` would find room after `RemoveItem(spentID)`; -1 spends nothing.
    bool CanExchange(int spentID, int gainedID) const;
    std::optional<Item> GetItem(int ID) const;
    /// The same for an id that ought to exist: it logs one that does not.
    std::optional<Item> RequireItem(int ID) const;
    /// Of the first slot that holds it; -1 when none does.
    int GetItemAmount(int itemID) const;
    /// -1 when no slot holds it.
    int GetItemSlotID(int itemID, bool reverse = false) const;
    bool HasSlotItem(int slotID) const { return static_cast<bool>(GetSlotItemData(slotID)); }
    bool HasSlotItem(int slotID, int itemID) const;
    Ref<InventorySlot> GetSlot(int slotID) const;
    std::optional<Item> GetSlotItem(int slotID) const;
    Ref<InventoryItemData> GetSlotItemData(int slotID) const;
    /// In that slot or, with -1, in any.
    Ref<InventoryItemData> GetItemData(int itemID, int slotID = -1) const;

    /// A control that is taken is swapped with the slot's own, or else moved here.
    void ShortcutBind(int itemID, int slotID, const std::string& control);
    /// Binds the first free shortcut and returns its action; empty when it cannot.
    std::string AutoBindShortcut(int slotID, int itemID);
    /// Asks the player to press a shortcut for the selected slot.
    void BindShortcutItem();
    void UpdateShortcut(const std::string& control, int newSlotID);

    /// -1 is the selected slot.
    void UseItem(int slotItem);
    void UseSelectedItem() { UseItem(-1); }
    /// Runs the custom action. False, with nothing changed, when there is no room for what it would give.
    bool TriggerItemAction(int itemSlot, int switcherID);
    /// Lets the player pick a partner for the selected item.
    void CombineItem();
    /// The player's pick, for a combination or for whoever called `OnInventorySelect`.
    void CombineWith(int slotID);
    bool IsCombineSlot(int slotID) const;
    bool HasCombinePartner(const Item& item) const;
    bool CanAnyCombine(int itemID) const;
    /// Drops the whole of the selected slot.
    void DropItemGround();
    void ExamineItem();
    /// Opens the panel for the player to pick an item of one of the `highlight` ids that, unless `tags` is empty, has
    /// one of them in its custom data. `script` is an `IItemSelect`; it hears nothing if the panel is closed instead.
    void OnInventorySelect(const std::vector<int>& highlight, const std::vector<std::string>& tags,
                           Ref<Component> script, const std::string& selectText = {}, const std::string& nullText = {});

    void SelectSlot(int slotID);
    /// The second press on a slot: completes a pick or opens the context menu.
    void ActivateSlot(int slotID);
    /// Moves a stack into that slot, swapping it with the one there.
    void PutItem(Ref<InventoryItemData> stack, int slotID);
    /// Nothing for an empty slot.
    ItemOptions OptionsFor(int slotID) const;
    void ShowContexMenu(int slotID, ItemOptions options);
    void HideContexMenu();
    /// Ends whatever the player was doing in the panel, unless it is waiting for a pick or a shortcut.
    void ResetInventory();
    void ResetSlotProperties(bool exceptSelected = false);
    /// False disables every slot but `except`.
    void SetSlotsState(bool state, Ref<InventorySlot> except = {});
    void Deselect();
    /// The occupied slot nearest the one below, or above; -1 when that row has none.
    int GetCloseSlot(int selected, bool nextLine) const;
    /// The first occupied slot, or -1.
    int GetSlotWitItem() const;
    void ShowNotification(const std::string& text);
    /// Stays until the player has done what it asks.
    void ShowNotificationFixed(const std::string& text);

    void OnNavigateAlt(Vec2 value);
    void OnSubmit();
    void OnCancel();
    void OnInventoryMove();

    void ShowInventoryContainer(Ref<InventoryContainer> container);
    void ShowFixedInventoryContainer(const std::string& name);
    void StoreSelectedItem();
    /// Rounds come back all together even with `takeBackOneByOne`.
    void TakeBackToInventory(Ref<ContainerItem> row);
    Ref<ContainerItem> GetContainerItem(int id) const;
    Ref<ContainerItem> SelectedContainerItem() const;
    void DeselectContainerItem();

    Json GetFixedContainerData() const {
        Json block;
        SaveContents(FixedContainerData, block);
        return block;
    }
    /// The "inventoryData" of a saved game.
    /// Over what `block` held, in its room.
    void SaveState(Json& block) const;
    /// After the start hooks. `replace` is for a game saved in this level, which already has the level's starting item.
    void RestoreState(const SavedBlock& block, bool replace = true);

    void UpdateLocalization();
    void OnInputsInitialized(Device device);

private:
    static constexpr bool keepSelection = true;

    static void DescribeFields(Type<Inventory>& type);
    static void DescribeState(Type<Inventory>& type);
    static void DescribeOperations(Type<Inventory>& type);
    void Validate();
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void AddSlot();
    int FirstFreeSlot() const;
    void FillSlot(InventorySlot& slot, const Item& item, int amount, const CustomItemData& customData);
    void RemoveUnits(int slotID, int units);
    /// Unless the stack has already left its slot.
    void SpendUnit(const InventoryItemData& stack);
    void EmptySlot(InventorySlot& slot);
    bool Fits(const ItemExchange& exchange) const;
    void CarryOut(const ItemExchange& exchange);
    void WarnOfNoSpace();

    void ServeShortcuts();
    void AwaitShortcutKey();
    void StopBinding();
    void UnbindSlot(int slotID);
    void LabelShortcuts();

    bool IsInHands(const Item& item) const;
    void ApplyUse(InventoryItemData& stack);
    void Heal(const InventoryItemData& stack);
    /// The part of a custom action that spends and gives items; `RunItemAction` does the rest.
    static void PlanItemAction(const InventoryItemData& stack, ItemExchange& exchange);
    void RunItemAction(InventoryItemData& stack, int switcherID) const;
    void PlayItemSound(const Asset<AudioClip>& clip, float volume) const;

    void HandToRequester(const InventoryItemData& stack);
    /// False when it was refused for want of room.
    bool Combine(InventoryItemData& first, InventoryItemData& second);
    void PlanRecipe(const InventoryItemData& first, const InventoryItemData& second, ItemExchange& exchange) const;
    bool ReloadWith(const Item& part);

    void Toss(SceneObject& dropped) const;

    void OpenPanel();
    void FollowPanel();
    void ClosePanel();
    void ShowContext(InventorySlot& slot);
    void PlaceContexMenu(const InventorySlot& slot);
    void SelectContexEntry(Ref<InventoryContex> entry);
    void ClearItemInfo();
    /// The HUD hides its own messages while the panel is open.
    void EchoInPanel(const std::string& text);
    void StartNotice(const std::string& text, Routine fade);
    void FadeNotice();

    void NavigateContainer(Vec2 direction);
    void NavigateFromNothing(Vec2 direction);
    void NavigateContexMenu(Vec2 direction);
    void NavigateMovedItem(Vec2 direction);
    void NavigateSlots(Vec2 direction);
    void EnterContainerNavigation();
    void LeaveContainerNavigation();
    /// The first selectable, occupied slot from `first` towards `last`, in steps of 1 or -1.
    int NextChoice(int first, int last, int step) const;
    void EndMove();

    ContainerContents* ShownContents();
    void OpenContainerPanel(const std::string& name);
    void CloseContainerPanel();
    void RefreshContainer();
    /// The number of rows for one that is not listed.
    std::ptrdiff_t RowIndex(Ref<ContainerItem> row) const;

    void RestoreSlot(const SavedBlock& slots, const Json::Member& slot);
    void RestoreShortcut(const SavedBlock& shortcuts, const Json::Member& shortcut);

    Ref<Duskard_GameManager> gameManager;
    Ref<ScriptManager> scriptManager;
    Ref<HealthManager> healthManager;
    Ref<ItemSwitcher> itemSwitcher;

    Device currentInputDevice = Device::Null;
    bool isNavDisabled = false;  ///< The panel is closed and has been reset.
    bool isSelecting = false;
    std::vector<Ref<InventoryContex>> InventoryContexts;  ///< The entries of the open menu.
    int selectedContex = 0;
    Ref<InventoryItemData> itemToMove;
    Ref<InventorySlot> firstCandidate;
    Ref<Component> selectedScript;

    UIFader fader;
    RoutineHandle noticeFade;
    Ref<UiText> noticeText;

    bool isShortcutBind = false;
    int selectedBind = -1;
    std::optional<std::string> bindControl;  ///< The action seen pressed in the last frame.

    Ref<InventoryContainer> currentContainer;
    bool isContainerFixed = false;
    bool isStoring = false;
    bool isNavContainer = false;
};
