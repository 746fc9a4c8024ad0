/*
 * Records the order in which hooks run, as text that a test can compare whole. The list is shared
 * by all instances, so entries of different objects interleave as they happened. A hook that has
 * an event writes its entry first and raises the event after, so its own line stands before
 * whatever the event causes. The fixture registers the type before a scene can name it and empties
 * the list for the new test.
 */
#pragma once

#include "support/engine_test.h"

namespace engine {

/// Writes each of its hooks into a shared trace, and runs an authored event from some of them.
class Tracer : public Component {
public:
    static inline std::vector<std::string> trace;

    Ref<Tracer> other;
    std::vector<Ref<SceneObject>> objects;
    float amount = 0;
    Event onCreate, onFrame, onPoke, onDestroy;

    static void Describe(Type<Tracer>& type) {
        type.Field("other", &Tracer::other);
        type.Field("objects", &Tracer::objects);
        type.Field("amount", &Tracer::amount);
        type.Field("onCreate", &Tracer::onCreate);
        type.Field("onFrame", &Tracer::onFrame);
        type.Field("onPoke", &Tracer::onPoke);
        type.Field("onDestroy", &Tracer::onDestroy);
        type.Operation("Poke", &Tracer::Poke);
    }

    // The sum changes before the event is raised, so a subscriber already sees the new amount.
    void Poke(float by) {
        amount += by;
        onPoke();
    }

    void Note(std::string_view what) const { trace.push_back(fmt::format("{} {}", Object().name, what)); }

private:
    void OnCreate() override {
        Note("create");
        onCreate();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        onFrame();
    }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        onDestroy();
    }
};

class TracerTest : public EngineTest {
protected:
    TracerTest() {
        TypeRegistry::Get().Add<Tracer>();
        Tracer::trace.clear();
    }

    // Leaves the list empty, so the next call returns just what happened in between.
    static std::vector<std::string> TakeTrace() { return std::exchange(Tracer::trace, {}); }
};

}  // namespace engine
