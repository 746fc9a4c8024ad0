#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/service.h"
#include "engine/scene/asset.h"
#include "engine/scene/source.h"

namespace engine {

template <class T>
struct Codec;

/// Loads assets by their path under one folder, once each. Whatever fails throws a `ContentError` naming the file.
class Assets : public Service<Assets> {
public:
    /// Turns a file into the JSON of a template. Runs on any thread.
    using Importer = Json (*)(const std::string& name);

    explicit Assets(Path folder) : folder(std::move(folder)) {}

    /// `T` has `static std::shared_ptr<T> Load(const std::string& name)`, or else a description, by which it is read
    /// from a JSON file (include "type.h" for that). Main thread only.
    template <class T>
    Asset<T> Load(std::string_view name) {
        const auto& [key, value] = Fetch(typeid(T), name, [](const std::string& file) -> std::shared_ptr<void> {
            if constexpr (requires { T::Load(file); }) {
                return T::Load(file);
            } else {
                auto described = std::make_shared<T>();
                Get().ReadInto(file, *described);
                return described;
            }
        });
        return {std::static_pointer_cast<T>(value), &key.second};
    }

    /// The rest is safe on any thread. A name that leads out of the folder is refused.
    Path PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::string ReadBytes(std::string_view name) const;
    /// Through the importer for the name's extension, if there is one, which runs once for each name.
    Json ReadJson(const std::string& name) const;

    template <class T>
    void ReadInto(const std::string& name, T& value) const {
        const Json json = ReadJson(name);
        Codec<T>::Read(Source(json, name), value);
    }

    /// Only before the first scene loads. `extension` includes its dot.
    void AddImporter(std::string extension, Importer importer) { importers[std::move(extension)] = importer; }

    /// Lets go of every asset, so that none outlives the module that made it.
    void Clear();

private:
    using Cache = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;

    const Cache::value_type& Fetch(std::type_index type, std::string_view name,
                                   std::shared_ptr<void> (*load)(const std::string&));

    Path folder;
    Cache loaded;  ///< A null value is still being loaded.
    std::map<std::string, Importer> importers;
    /// An import reads a whole file, such as a model with all its meshes, and each scene that places it asks again.
    mutable std::map<std::string, Json, std::less<>> imported;
    mutable std::mutex importing;
};

template <class T>
Asset<T> Load(std::string_view name) {
    return Assets::Get().Load<T>(name);
}

}  // namespace engine
