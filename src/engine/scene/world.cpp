/*
 * Keeps the tree of scene objects, runs the hooks of their components and destroys what has been
 * condemned. Enlist and AwaitStart put a component on the lists it needs; RunHooks goes through
 * one such list after RunStartHooks has brought newcomers to the Started stage. Condemn only notes
 * a reference, and DestroyCondemned later retires, unlinks and deletes; DestroyScene and Shutdown
 * take that same path. What a guarded hook throws goes to Report, where a ContentError waits for
 * RethrowContentError.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/recycled.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// Depth first, each match before its descendants. An inactive child is skipped with everything
// beneath it.
void CollectTagged(const SceneObject& parent, std::string_view tag, std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->tag == tag) found.emplace_back(child);
        CollectTagged(*child, tag, found);
    }
}

}  // namespace

World::World() : top(new SceneObject({}, nullptr)) {
    top->active = true;
}

World::~World() = default;

SceneObject& World::CreateObject(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject(std::move(name), parent ? parent.Get() : top.get());
    object->RefreshActivity();
    return *object;
}

void World::Admit(SceneObject& staging, SceneObject& parent) {
    ScratchList<Component*> affected;
    // The children are only collected from here; Reconcile waits until all of them have their new
    // parent, so hooks meet the whole batch in place.
    for (SceneObject* object : std::exchange(staging.children, {})) {
        object->parent = &parent;
        parent.children.push_back(object);
        object->MarkMoved();
        object->SpreadActivity(*affected);
    }
    Reconcile(*affected);
}

// Two passes over the whole span: types marked createdEarly come first, and within a pass the
// given order holds. With A late, B early and C late, the calls go B, A, C.
void World::Reconcile(std::span<Component* const> components) {
    for (const bool early : {true, false}) {
        for (Component* component : components) {
            if (component->type->createdEarly == early) component->Reconcile();
        }
    }
}

void World::Enlist(Component& component) {
    const Hooks& hooks = component.type->hooks;
    if (hooks.physicsStep) physicsStepHooks.emplace_back(component);
    if (hooks.frame) frameHooks.emplace_back(component);
    if (hooks.afterFrame) afterFrameHooks.emplace_back(component);
}

void World::AwaitStart(Component& component) {
    awaitingStart.emplace_back(component);
}

void World::RunStartHooks() {
    // A start hook may bring more components to life; they join the list and start in this same pass.
    for (size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        if (!component || !component->live || component->stage == Component::Stage::Started) continue;
        // Set before the hook runs, so a component whose OnStart throws is not tried again. Types
        // without a start hook need the stage too, since RunHooks visits only started components.
        component->stage = Component::Stage::Started;
        if (component->type->hooks.start) Guard(*component, [component] { component->OnStart(); });
    }
    awaitingStart.clear();
}

void World::RunPhysicsStepHooks() {
    RunHooks(physicsStepHooks, &Component::OnPhysicsStep);
}
void World::RunFrameHooks() {
    RunHooks(frameHooks, &Component::OnFrame);
}
void World::RunAfterFrameHooks() {
    RunHooks(afterFrameHooks, &Component::OnAfterFrame);
}

void World::RunHooks(const HookList& list, void (Component::*hook)()) {
    RunStartHooks();
    // By index, and over those there were at first: a hook may bring more components to life.
    for (size_t i = 0, count = list.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // Dereferenced without a test: this relies on DestroyCondemned taking null references out
        // of these lists.
        Component& component = *list[i];
        if (component.live && component.stage == Component::Stage::Started)
            Guard(component, [&] { (component.*hook)(); });
    }
}

void World::DestroyCondemned() {
    if (condemnedObjects.empty() && condemnedComponents.empty()) return;

    // The last hooks may condemn more. The lists are swapped rather than moved out, so that each keeps its room.
    ScratchList<Ref<SceneObject>> lentObjects;
    ScratchList<Ref<Component>> lentComponents;
    std::vector<Ref<SceneObject>>& objects = *lentObjects;
    std::vector<Ref<Component>>& components = *lentComponents;
    while (!condemnedObjects.empty() || !condemnedComponents.empty()) {
        objects.clear();
        components.clear();
        objects.swap(condemnedObjects);
        components.swap(condemnedComponents);
        for (const Ref<SceneObject> object : objects) {
            if (object && !std::exchange(object->dying, true)) object->CollectInChildren(Inactive::Include, components);
        }
        Retire(components);
        for (const Ref<SceneObject> object : objects) {
            if (object) object->RefreshActivity();  // Catches whatever those hooks have put inside it.
        }

        // Components go only after Retire has run the OnDestroy hooks of this round, so those
        // hooks can still reach each other's components. A repeated entry is null by its second
        // turn.
        for (const Ref<Component> component : components) {
            if (Component* doomed = component.Get()) {
                SceneObject& holder = *doomed->object;
                std::erase_if(holder.components, [doomed](const auto& each) { return each.get() == doomed; });
                holder.RefreshMoveListeners();
            }
        }
        for (const Ref<SceneObject> object : objects) {
            if (!object) continue;
            std::erase(object->parent->children, object.Get());
            delete object.Get();
        }
    }
    // References to deleted components equal an empty one, and the rest keep their order.
    // awaitingStart is left out, as RunStartHooks tests for null itself.
    for (HookList* list : {&physicsStepHooks, &frameHooks, &afterFrameHooks}) std::erase(*list, Ref<Component>{});
}

void World::Retire(std::span<const Ref<Component>> components) {
    ScratchList<Component*> lent;
    std::vector<Component*>& retiring = *lent;
    for (const Ref<Component> component : components) {
        // The flag drops repeats, such as a component condemned on its own and again through its
        // object.
        if (component && !std::exchange(component->dying, true)) retiring.push_back(component.Get());
    }
    // The whole batch has its routines stopped and is reconciled before the first OnDestroy runs.
    for (Component* component : retiring) {
        component->StopRoutines();
        component->Reconcile();
    }
    for (Component* component : retiring) {
        if (component->stage != Component::Stage::Built) Guard(*component, [component] { component->OnDestroy(); });
    }
}

void World::DestroyScene() {
    const auto goes = [](const SceneObject* object) { return !object->kept; };
    // Repeated because a last hook may create objects at the top. Only direct children of the top
    // are asked, so what lies below a kept object stays with it.
    while (std::ranges::any_of(top->children, goes)) {
        for (SceneObject* object : top->children) {
            if (goes(object)) Condemn(*object);
        }
        DestroyCondemned();
    }
    Scheduler::Get().Sweep();
}

void World::Shutdown() {
    // Quit hooks run before anything is destroyed, on inactive components too.
    for (const Ref<Component> component : FindAllInScene<Component>(Inactive::Include)) {
        if (component->stage != Component::Stage::Built) Guard(*component, [component] { component->OnQuit(); });
    }
    for (SceneObject* object : top->children) object->kept = false;
    DestroyScene();
}

void World::Report(const Entity& culprit, const std::exception& error) {
    const auto* component = dynamic_cast<const Component*>(&culprit);
    const std::string who = component ? fmt::format("{}:{}", component->object->FullPath(), component->type->name) : "";
    // Ordinary errors are logged at once. A ContentError is held instead, and while one is held
    // later ones are dropped, so the first is what surfaces.
    if (!dynamic_cast<const ContentError*>(&error)) {
        LogError("{} {}", who, error.what());
    } else if (!contentError) {
        contentError = std::make_exception_ptr(ContentError(who, error.what()));
    }
}

void World::RethrowContentError() {
    if (contentError) std::rethrow_exception(std::exchange(contentError, nullptr));
}

std::vector<Ref<SceneObject>> FindTagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    CollectTagged(World::Get().Top(), tag, found);
    return found;
}

}  // namespace engine
