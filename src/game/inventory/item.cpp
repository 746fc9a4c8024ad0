/*
 * Builds an item from one database entry and finds its combining recipes. The values are copied,
 * so an item keeps its own state apart from the entry. Its three base structs are copied whole,
 * which gives their members directly on the item, and `Describe` has to name those bases as well
 * as the item's own members.
 */
#include "game/inventory/item.h"

#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

Item::Item(int ID, const Entry& entry)
    : Booleans(entry.itemToggles),
      Sounds(entry.itemSounds),
      Settings(entry.itemSettings),
      ID(ID),
      Title(entry.Title),
      Description(entry.Description),
      itemType(entry.itemType),
      useActionType(entry.useActionType),
      itemSprite(entry.itemSprite),
      dropObject(entry.dropObject),
      packDropObject(entry.packDropObject),
      customActions(entry.useActionSettings),
      combineSettings(entry.combineSettings) {}

void Item::Describe(Type<Item>& type) {
    type.Extends<Booleans>();
    type.Extends<Sounds>();
    type.Extends<Settings>();
    type.State("ID", &Item::ID);
    type.State("Title", &Item::Title);
    type.State("Description", &Item::Description);
    type.State("itemType", &Item::itemType);
    type.State("useActionType", &Item::useActionType);
    type.State("itemSprite", &Item::itemSprite);
    type.State("dropObject", &Item::dropObject);
    type.State("packDropObject", &Item::packDropObject);
    type.State("customActions", &Item::customActions);
    type.State("combineSettings", &Item::combineSettings);
}

// Searches from the back, so a later recipe wins over an earlier one for the same partner: with
// partners 3, 5, 3, asking for 3 gives the third. The pointer leads into this item's own list and
// is valid only as long as the item and that list stay unchanged.
const Item::Entry::CombineSettings* Item::RecipeWith(int partnerID) const {
    const auto found = std::ranges::find(combineSettings.rbegin(), combineSettings.rend(), partnerID,
                                         &Entry::CombineSettings::combineWithID);
    return found == combineSettings.rend() ? nullptr : &*found;
}
