/*
 * Turns scene and template JSON into trees of Blueprint. Each entry function makes its own Reader,
 * whose stored templates last for that one call. An object starts as a copy of its template, if it
 * names one, and Apply then lays the object's own members over it, going down into children and
 * overrides. Component values are not decoded here: they are stacked as layers, with the place and
 * depth that Builder needs later.
 */
#include "engine/scene/blueprint.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/codec.h"
#include "engine/scene/project.h"

namespace engine {
namespace {

/// Where in its file an object is written.
struct Location {
    std::string_view file;
    std::string path;
    int depth = 0;

    // Goes down by one name or by a whole override path: from "Car" at depth 1, "Body/Wheel" leads
    // to "Car/Body/Wheel" at depth 1 + 1 + 1 = 3.
    Location Below(std::string_view names) const {
        return {file, fmt::format("{}{}{}", path, path.empty() ? "" : "/", names),
                depth + 1 + static_cast<int>(std::ranges::count(names, '/'))};
    }
    std::string Place() const { return path.empty() ? std::string(file) : fmt::format("{}: {}", file, path); }
};

template <class T, class Key>
T* FindBy(std::vector<T>& list, Key T::*key, std::string_view wanted) {
    const auto found = std::ranges::find(list, wanted, key);
    return found == list.end() ? nullptr : &*found;
}

void SetLayerThroughout(Blueprint& object, Layer layer) {
    object.layer = layer;
    for (Blueprint& child : object.children) SetLayerThroughout(child, layer);
}

// Override paths are split at /, so a name holding one could not be reached. An empty name is left
// to mean that none was given, as ReadTemplate takes it.
std::string ReadName(const Source& source) {
    const std::string_view name = source.Text();
    if (name.empty() || name.find_first_of("/:") != name.npos) source.Fail("a name is not empty and has no / or :");
    return std::string(name);
}

std::string ReadTag(const Source& source) {
    const std::string_view tag = source.Text();
    // The empty tag needs no entry in the project, so an object can drop its template's tag.
    if (!tag.empty() && std::ranges::count(Project::Get().tags, tag) == 0) {
        source.Fail(fmt::format("there is no tag \"{}\"", tag));
    }
    return std::string(tag);
}

Vec3 ReadScale(const Source& source) {
    return source.Value().AsNumber() ? Vec3(Read<float>(source)) : Read<Vec3>(source);
}

class Reader {
public:
    // Hands out a copy, so that a caller's changes leave the stored template alone. A file is
    // stored only when finished and stands in `open` until then, so a template that leads back to
    // itself throws instead of recursing without end.
    Blueprint ReadTemplate(const std::string& file) {
        if (const auto known = templates.find(file); known != templates.end()) return known->second;
        if (std::ranges::count(open, file) > 0) throw ContentError(file, "contains itself");
        open.push_back(file);
        Blueprint root = ReadObject(Assets::Get().ReadJson(file), {file});
        open.pop_back();
        // "props/crate.json" gives "crate". A template built on another one, with no name of its
        // own, already has that one's name and keeps it.
        if (root.name.empty()) root.name = Path(file).stem();
        return templates[file] = std::move(root);
    }

    void ReadChildren(const Source& list, const Location& parent, std::vector<Blueprint>& children) {
        for (size_t i = 0; i < list.Size(); ++i) {
            const Source child = list.Item(i);
            // The name is part of the child's location, so it must be known before the child is
            // read. ReadObject then unfolds the same template from `templates`.
            const bool takesTemplatesName = !child.Value().Find("name") && child.Value().Find("template");
            const std::string name = takesTemplatesName ? Unfold(child["template"]).name : ReadName(child["name"]);
            children.push_back(ReadObject(child.Value(), parent.Below(name)));
        }
    }

private:
    Blueprint Unfold(const Source& name) {
        const std::string file(name.Text());
        try {
            return ReadTemplate(file);
        } catch (const ContentError& error) {
            name.Fail(error.what());
        }
    }

    Blueprint ReadObject(const Json& json, const Location& location) {
        const std::string place = location.Place();
        const Source source(json, place);
        Blueprint object = json.Find("template") ? Unfold(source["template"]) : Blueprint{};
        Apply(source, location, object);
        return object;
    }

    // Serves overrides too, so it changes just what the members mention. Their order matters:
    // "layerThroughout" and "overrides" reach the children present at that point.
    void Apply(const Source& source, const Location& location, Blueprint& object) {
        for (const Json::Member& member : source.Members()) {
            const std::string& key = member.key;
            const Source value = source[key];
            if (key == "name") {
                object.name = ReadName(value);
            } else if (key == "tag") {
                object.tag = ReadTag(value);
            } else if (key == "layer") {
                object.layer = Read<Layer>(value);
            } else if (key == "layerThroughout") {
                SetLayerThroughout(object, Read<Layer>(value));
            } else if (key == "active") {
                object.active = value.Bool();
            } else if (key == "position") {
                object.position = Read<Vec3>(value);
            } else if (key == "rotation") {
                object.rotation = Read<Quat>(value);
            } else if (key == "scale") {
                object.scale = ReadScale(value);
            } else if (key == "components") {
                ApplyComponents(value, location, object);
            } else if (key == "children") {
                ReadChildren(value, location, object.children);
            } else if (key == "overrides") {
                ApplyOverrides(value, location, object);
            } else if (key != "template" && key != "note") {
                source.Fail(fmt::format("an object has no \"{}\"", key));
            }
        }
    }

    // New values go on top of the component's earlier layers; null removes the component with all
    // of them. No part is left without a layer, which Builder counts on.
    static void ApplyComponents(const Source& source, const Location& location, Blueprint& object) {
        for (const auto& [key, values] : source.Members()) {
            Blueprint::Part* part = FindBy(object.components, &Blueprint::Part::key, key);
            if (values.IsNull()) {
                if (!part) source.Fail(fmt::format("there is no \"{}\" to remove", key));
                object.components.erase(object.components.begin() + (part - object.components.data()));
                continue;
            }
            if (!part) part = &object.components.emplace_back(Blueprint::Part{key});
            part->layers.push_back({values, fmt::format("{}: {}", location.Place(), key), location.depth});
        }
    }

    void ApplyOverrides(const Source& source, const Location& location, Blueprint& object) {
        for (const auto& [path, changes] : source.Members()) {
            Blueprint* target = &object;
            for (const std::string_view name : Split(path, "/")) {
                target = FindBy(target->children, &Blueprint::name, name);
                if (!target) source.Fail(fmt::format("there is no object \"{}\"", path));
            }
            // Apply skips "template", so without this check the change would be dropped silently.
            if (changes.Find("template")) source[path].Fail("an override cannot change the template");
            // Depth counts from the top of the overriding file. For "Body/Wheel" on a scene's
            // "Car" it is 3: up from Wheel lie Body, Car and the unnamed top.
            const Location inner = location.Below(path);
            Apply(Source(changes, inner.Place()), inner, *target);
        }
    }

    std::map<std::string, Blueprint> templates;
    std::vector<std::string> open;
};

}  // namespace

std::vector<Blueprint> ReadSceneFile(const std::string& file) {
    const Json json = Assets::Get().ReadJson(file);
    const Source scene(json, file);
    scene.AllowOnly({"objects", "note"});
    std::vector<Blueprint> objects;
    // The empty path at depth 0 stands for the unnamed object that BuildScene puts these under, so
    // they lie at depth 1.
    Reader().ReadChildren(scene["objects"], {file}, objects);
    return objects;
}

Blueprint ReadTemplateFile(const std::string& file) {
    return Reader().ReadTemplate(file);
}

}  // namespace engine
