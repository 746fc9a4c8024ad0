/*
 * Hands one type registry to each of the game's modules in turn, so that they add their own types,
 * and installs the default configuration file last.
 */
#include "game/game.h"

#include "engine/scene/type_registry.h"
#include "game/save/config_manager.h"

void RegisterGame() {
    engine::TypeRegistry& types = engine::TypeRegistry::Get();
    RegisterCoreTypes(types);
    RegisterInputTypes(types);
    RegisterStorageTypes(types);
    RegisterPlayerTypes(types);
    RegisterItemsTypes(types);
    RegisterInteractionTypes(types);
    RegisterInventoryTypes(types);
    RegisterWorldTypes(types);
    RegisterSaveTypes(types);
    RegisterMenuTypes(types);
    Vantor::Configuration::ConfigManager::InstallDefaultFile();
}
