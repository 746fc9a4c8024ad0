/*
 * Gives interface tests a known screen, a scene with one root, and helpers that act like a user.
 * Scene setup and input helpers run frames before they return, so a test can read the outcome on
 * its next line. Clicks and drags are built from the smaller move and key helpers, which puts
 * frames between moving, pressing and releasing.
 */
#pragma once

#include "engine/input/devices.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace engine {

/// A screen of the reference size, so that units are pixels, with one root named "Ui".
class UiTest : public EngineTest {
protected:
    UiTest() : EngineTest({.size = Resolution{1920, 1080}}) {}

    void Show(std::string_view children) {
        OpenScene(fmt::format(
            R"([{{"name": "Ui", "components": {{"UiRoot": {{}}, "UiFullInput": {{}}}}, "children": {}}}])", children));
        RunFrames(2);
    }

    /// Left, bottom, right, top.
    static Vec4 Edges(std::string_view path) {
        const UiBox box = At<UiRect>(path).ScreenBox();
        // Rounded to whole pixels, so that tests can compare edges exactly.
        return glm::round(Vec4(box.min, box.max));
    }
    static Vec2 Middle(std::string_view path) { return At<UiRect>(path).ScreenBox().Center(); }
    static std::string SelectedName() { return Ui::Get().Selected() ? Ui::Get().Selected()->name : ""; }

    void Point(Vec2 position) {
        Devices::Get().MoveMouse(position, {});
        RunFrames();
    }
    void Set(Key key, bool down) {
        Devices::Get().SetKey(key, down);
        RunFrames();
    }
    void Tap(Key key) {
        Set(key, true);
        Set(key, false);
    }
    void Click(Vec2 position) {
        Point(position);
        Tap(Key::MouseLeft);
    }
    void Drag(Vec2 from, Vec2 to) {
        Point(from);
        Set(Key::MouseLeft, true);
        Point(to);
        Set(Key::MouseLeft, false);
    }
    // Calling this again with the same id while it is down moves that finger.
    void Finger(int id, bool down, Vec2 position) {
        Devices::Get().SetFinger(id, down, position);
        RunFrames();
    }
};

}  // namespace engine

namespace glm {
// Stands in glm's namespace because GoogleTest finds a printer through the namespace of the
// argument's type.
inline void PrintTo(const vec4& vector, std::ostream* out) {
    *out << engine::Json(vector).Print();
}
}  // namespace glm
