/*
 * Registers the item database's fields by name, so that the engine's type system can read the
 * asset into these structs. Each nested struct describes itself, and ItemMapper brings them
 * together as one entry of ItemDatabase. After a read, Reseed numbers the entries by position, so
 * the list's order decides every item's ID.
 */
#include "game/inventory/inventory_scriptable.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

// The quoted names are the keys and the member pointers are their targets. Renaming a member
// leaves the data readable, but changing a string breaks the match with data stored under the old
// one.
void InventoryScriptable::ItemMapper::Booleans::Describe(Type<Booleans>& type) {
    type.Field("isStackable", &Booleans::isStackable);
    type.Field("isUsable", &Booleans::isUsable);
    type.Field("isCombinable", &Booleans::isCombinable);
    type.Field("isDroppable", &Booleans::isDroppable);
    type.Field("isRemovable", &Booleans::isRemovable);
    type.Field("canInspect", &Booleans::canInspect);
    type.Field("canBindShortcut", &Booleans::canBindShortcut);
    // From here to ShowContainerDesc the keys start with a capital while the members do not, so a
    // key cannot be derived from its member's name.
    type.Field("CombineGetItem", &Booleans::combineGetItem);
    type.Field("CombineNoRemove", &Booleans::combineNoRemove);
    type.Field("CombineGetSwItem", &Booleans::combineGetSwItem);
    type.Field("UseItemSwitcher", &Booleans::useItemSwitcher);
    type.Field("ShowContainerDesc", &Booleans::showContainerDesc);
    type.Field("doActionUse", &Booleans::doActionUse);
    type.Field("doActionCombine", &Booleans::doActionCombine);
}

void InventoryScriptable::ItemMapper::Sounds::Describe(Type<Sounds>& type) {
    type.Field("useSound", &Sounds::useSound);
    type.Field("combineSound", &Sounds::combineSound);
    type.Field("soundVolume", &Sounds::soundVolume);
}

void InventoryScriptable::ItemMapper::Settings::Describe(Type<Settings>& type) {
    type.Field("maxItemCount", &Settings::maxItemCount);
    type.Field("useSwitcherID", &Settings::useSwitcherID);
    type.Field("healAmount", &Settings::healAmount);
    type.Field("inspectRotation", &Settings::inspectRotation);
}

void InventoryScriptable::ItemMapper::CustomActionSettings::Describe(Type<CustomActionSettings>& type) {
    type.Field("triggerValue", &CustomActionSettings::triggerValue);
    type.Field("triggerAddItem", &CustomActionSettings::triggerAddItem);
    type.Field("addItemValue", &CustomActionSettings::addItemValue);
    type.Field("actionRemove", &CustomActionSettings::actionRemove);
    type.Field("actionAddItem", &CustomActionSettings::actionAddItem);
    type.Field("actionRestrictUse", &CustomActionSettings::actionRestrictUse);
    type.Field("actionRestrictCombine", &CustomActionSettings::actionRestrictCombine);
}

// Describes one recipe; an item holds a list of them. Both resultCombineID and combineSwitcherID
// default to 0, and 0 is also the first item's ID, so a zero does not mean "no result". The item's
// toggles combineGetItem and combineGetSwItem say which result applies.
void InventoryScriptable::ItemMapper::CombineSettings::Describe(Type<CombineSettings>& type) {
    type.Field("combineWithID", &CombineSettings::combineWithID);
    type.Field("resultCombineID", &CombineSettings::resultCombineID);
    type.Field("combineSwitcherID", &CombineSettings::combineSwitcherID);
}

void InventoryScriptable::ItemMapper::Describe(Type<ItemMapper>& type) {
    type.Field("TitleID", &ItemMapper::TitleID);
    type.Field("Title", &ItemMapper::Title);
    // Whatever is read here is overwritten by Reseed.
    type.Field("ID", &ItemMapper::ID);
    type.Field("Description", &ItemMapper::Description);
    type.Field("itemType", &ItemMapper::itemType);
    type.Field("useActionType", &ItemMapper::useActionType);
    type.Field("itemSprite", &ItemMapper::itemSprite);
    type.Field("dropObject", &ItemMapper::dropObject);
    type.Field("packDropObject", &ItemMapper::packDropObject);
    type.Field("itemToggles", &ItemMapper::itemToggles);
    type.Field("itemSounds", &ItemMapper::itemSounds);
    type.Field("itemSettings", &ItemMapper::itemSettings);
    type.Field("useActionSettings", &ItemMapper::useActionSettings);
    type.Field("combineSettings", &ItemMapper::combineSettings);
}

void InventoryScriptable::Describe(Type<InventoryScriptable>& type) {
    type.Field("ItemDatabase", &InventoryScriptable::ItemDatabase);
    // Runs once the entries are filled in, since numbering them earlier would let the stored IDs
    // replace the new ones.
    type.AfterRead(&InventoryScriptable::Reseed);
}

void InventoryScriptable::Reseed() {
    // The third entry gets ID 2. Inserting, removing or reordering entries shifts the IDs after
    // that point, and saved stacks and recipes refer to items by these numbers, so appending is
    // the change that keeps them valid.
    for (int id = 0; ItemMapper & entry : ItemDatabase) entry.ID = id++;
}
