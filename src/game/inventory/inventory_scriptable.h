#pragma once

#include "game/prelude.h"

enum class ItemType { Normal, Heal, ItemPart, Weapon, Bullets };

/// What an item's custom action does with the "Value" of its custom data.
enum class ItemAction {
    None,
    Increase,
    Decrease,
    ItemValue,  ///< Hands it to the held item.
};

/// The data asset that lists every kind of item. An item's id is its index.
struct InventoryScriptable {
    struct ItemMapper {
        struct Booleans {
            bool isStackable = false;
            bool isUsable = false;
            bool isCombinable = false;
            bool isDroppable = false;
            bool isRemovable = false;
            bool canInspect = false;
            bool canBindShortcut = false;
            bool combineGetItem = false;     ///< Combining gives the recipe's result.
            bool combineNoRemove = false;    ///< Combining does not use this item up.
            bool combineGetSwItem = false;   ///< Combining draws the recipe's held item.
            bool useItemSwitcher = false;    ///< Using it draws its held item, as using a weapon does.
            bool showContainerDesc = false;  ///< A container lists it with its "Value".
            bool doActionUse = false;        ///< Using it runs its custom action.
            bool doActionCombine = false;    ///< Combining it does.

            static void Describe(Type<Booleans>& type);
        };

        struct Sounds {
            Asset<AudioClip> useSound;  ///< When a healing item is used up.
            Asset<AudioClip> combineSound;
            float soundVolume = 1;

            static void Describe(Type<Sounds>& type);
        };

        struct Settings {
            int maxItemCount = 0;    ///< No more are picked up once this many are carried; 0 is no limit.
            int useSwitcherID = -1;  ///< The held item that it stands for.
            int healAmount = 0;
            Vec3 inspectRotation;

            static void Describe(Type<Settings>& type);
        };

        /// What happens when the item's counter reaches `triggerValue`.
        struct CustomActionSettings {
            int triggerValue = 0;
            int triggerAddItem = 0;
            std::string addItemValue;
            /// Also makes an `ItemValue` item leave its slot for the hands, for a held item that puts itself back.
            bool actionRemove = false;
            bool actionAddItem = false;
            bool actionRestrictUse = false;
            bool actionRestrictCombine = false;

            static void Describe(Type<CustomActionSettings>& type);
        };

        /// One recipe.
        struct CombineSettings {
            int combineWithID = 0;
            int resultCombineID = 0;
            int combineSwitcherID = 0;

            static void Describe(Type<CombineSettings>& type);
        };

        std::string TitleID;  ///< The title's phrase; with "Description" appended, the description's.
        std::string Title;
        int ID = 0;
        std::string Description;  ///< "{value}" stands for the item's "Value".
        ItemType itemType = ItemType::Normal;
        ItemAction useActionType = ItemAction::None;
        Asset<Texture> itemSprite;
        Asset<Template> dropObject;      ///< One unit in the world.
        Asset<Template> packDropObject;  ///< Several.
        Booleans itemToggles;
        Sounds itemSounds;
        Settings itemSettings;
        CustomActionSettings useActionSettings;
        std::vector<CombineSettings> combineSettings;

        static void Describe(Type<ItemMapper>& type);
    };

    std::vector<ItemMapper> ItemDatabase;

    static void Describe(Type<InventoryScriptable>& type);

    /// Gives every entry its index as its id, which reading the asset also does.
    void Reseed();
};
