/*
 * Loads a model by its asset name into shared ownership.
 */
#include "engine/model/model.h"

#include "engine/scene/assets.h"

namespace engine {

std::shared_ptr<Model> Model::Load(const std::string& name) {
    return std::make_shared<Model>(Read(Assets::Get().PathOf(name)));
}

}  // namespace engine
