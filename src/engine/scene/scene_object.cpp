/*
 * Keeps the tree of scene objects and carries switches and messages through it. A link is held at
 * both ends, as a pointer to the parent and an entry in its list of children, so a move edits
 * both. Whether an object is active is cached: a changed switch or parent settles the flags down
 * the subtree, and then the world reconciles the components affected. One unnamed object stands
 * above the others, and the public lookups report it as an empty reference.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/base/recycled.h"
#include "engine/base/text.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name, SceneObject* parent) : parent(parent), name(std::move(name)) {
    if (parent) parent->children.push_back(this);
}

SceneObject::~SceneObject() {
    // The destructor leaves the parent's list alone, which keeps this loop valid. Whoever deletes
    // a single object must first take it out of its parent's children.
    for (SceneObject* child : children) delete child;
}

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::name);
    type.Field("tag", &SceneObject::tag);
    type.Field("layer", &SceneObject::GetLayer, &SceneObject::SetLayer);
    type.Field("active", &SceneObject::IsActive, &SceneObject::SetActive);
    type.Field("activeSelf", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    type.Field("position", &SceneObject::Position, &SceneObject::SetPosition);
    type.Field("eulerAngles", &SceneObject::EulerAngles, &SceneObject::SetEulerAngles);
    type.Field("localPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    type.Field("localEulerAngles", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles);
    type.Field("localScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    type.State("forward", &SceneObject::Forward);
    type.State("childCount", &SceneObject::ChildCount);
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", &SceneObject::Destroy);
}

const TypeInfo& SceneObject::GetType() const {
    return TypeOf<SceneObject>();
}

void SceneObject::SetLayer(Layer newLayer) {
    // A new layer reaches this object's components through their moved hook. Its pose stays valid
    // and its children are not told.
    if (std::exchange(layer, newLayer) != newLayer) TellMoved();
}

void SceneObject::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is settled before the first hook runs, so no hook sees half a change.
    ScratchList<Component*> affected;
    SpreadActivity(*affected);
    World::Reconcile(*affected);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // Reads the parent's settled flag, so parents must come before children, and the object above
    // the top, which has no parent, must not come here.
    const bool shouldBeActive = activeSelf && parent->active && !dying;
    // Descendants depend on this flag, so if it stays the same, theirs do too. Switching on a
    // child of an inactive parent ends here.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : children) child->SpreadActivity(affected);
}

void SceneObject::Destroy() {
    World::Get().Condemn(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    Scheduler::Get().Schedule(*this, seconds, std::nullopt, [this] { Destroy(); });
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    // Set after the move, because SetParent clears it.
    kept = true;
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

SceneObject& SceneObject::Root() {
    return Parent() ? parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    SceneObject& adopter = newParent ? *newParent : World::Get().Top();
    if (&adopter == parent || dying) return;
    // A loop in the tree would leave walks up the parents, such as FullPath, without an end.
    if (adopter.IsWithin(*this)) return LogError("{} cannot be put inside itself", FullPath());

    // Must be taken before the parent changes, since a stale pose is worked out from the current
    // parent.
    const Pose before = WorldPose();
    std::erase(parent->children, this);
    parent = &adopter;
    parent->children.push_back(this);
    kept = false;
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        for (int i = 0; i < 3; ++i) {
            // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent's
            // scale is 0 no local value could restore it, so the axis keeps its own.
            if (parent->Scale()[i] != 0) local.scale[i] = before.scale[i] / parent->Scale()[i];
        }
    }
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::FullPath() const {
    return Parent() ? parent->FullPath() + "/" + name : name;
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    SceneObject* object = this;
    for (const std::string_view step : Split(path, "/")) {
        if (step == "..") {
            object = object->parent;
        } else if (!step.empty() && step != ".") {
            const size_t mark = step.find('#');
            // "Door#2" asks for the second child named "Door", and a plain name for the first. A
            // number that cannot be parsed counts as 0, which the countdown below steps past, so
            // nothing matches.
            int wanted = mark == step.npos ? 1 : ParseNumber<int>(step.substr(mark + 1)).value_or(0);
            const auto found = std::ranges::find_if(object->children, [&](const SceneObject* child) {
                return child->name == step.substr(0, mark) && --wanted == 0;
            });
            object = found == object->children.end() ? nullptr : *found;
        }
        if (!object) return {};
    }
    // A path may pass through the object above the top, so "../Lamp" finds a sibling there, but
    // ending on it gives nothing.
    return object->parent ? object : nullptr;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = parent->children;
    std::erase(siblings, this);
    // The count is taken after the removal. With four siblings and index 9, three remain, so the
    // object goes in at 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

Component& SceneObject::Attach(const TypeInfo& type) {
    Component& component = *components.emplace_back(type.create());
    component.type = &type;
    component.object = this;
    // Reads the type of each component, so the new one must have its type by now.
    RefreshMoveListeners();
    return component;
}

Component& SceneObject::Add(const TypeInfo& type) {
    Component& component = Attach(type);
    component.Reconcile();
    return component;
}

Ref<Component> SceneObject::FindByName(std::string_view typeName) const {
    const size_t mark = typeName.find('#');
    int wanted = mark == typeName.npos ? 1 : ParseNumber<int>(typeName.substr(mark + 1)).value_or(0);
    for (const auto& component : components) {
        // The countdown moves only on a match, so "Type#2" passes over components of other types.
        if (component->GetType().Is(typeName.substr(0, mark)) && --wanted == 0) return *component;
    }
    return {};
}

bool SceneObject::Send(std::string_view message, std::initializer_list<Json> arguments) {
    if (!active) return false;
    bool received = false;
    ForEach<Component>([&](Component& component) {
        // Gathers the answers without stopping at the first, so the remaining components get the
        // message too.
        World::Get().Guard(component, [&] { received |= component.Receive(message, arguments); });
    });
    return received;
}

bool SceneObject::SendUpwards(std::string_view message, std::initializer_list<Json> arguments) {
    // Taken before sending, because an operation may give this object another parent.
    const Ref<SceneObject> above = Parent();
    const bool received = Send(message, arguments);
    // The call upwards stands first so that it runs even if this object has already received the
    // message.
    return (above && above->SendUpwards(message, arguments)) || received;
}

}  // namespace engine
