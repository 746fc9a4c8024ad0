/*
 * Saves and restores the phrase ID under the key "string_ID", which differs from the registered
 * field name "stringID".
 */
#include "game/core/localize_string_id.h"

#include "game/save/saved_block.h"

void LocalizeStringID::Describe(Type<LocalizeStringID>& type) {
    type.Field("stringID", &LocalizeStringID::stringID);
}

void LocalizeStringID::OnSave(Json& block) {
    block.Set("string_ID", stringID);
}

void LocalizeStringID::OnLoad(const SavedBlock& block) {
    block.Read("string_ID", stringID);
}
