#pragma once

namespace engine {
class TypeRegistry;
}

/// Readies a running engine for the game, before the first scene opens: its components, and the file they count on.
void RegisterGame();

void RegisterCoreTypes(engine::TypeRegistry& types);
void RegisterInputTypes(engine::TypeRegistry& types);
void RegisterStorageTypes(engine::TypeRegistry& types);
void RegisterPlayerTypes(engine::TypeRegistry& types);
void RegisterItemsTypes(engine::TypeRegistry& types);
void RegisterInteractionTypes(engine::TypeRegistry& types);
void RegisterInventoryTypes(engine::TypeRegistry& types);
void RegisterWorldTypes(engine::TypeRegistry& types);
void RegisterSaveTypes(engine::TypeRegistry& types);
void RegisterMenuTypes(engine::TypeRegistry& types);
