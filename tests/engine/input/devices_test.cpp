/*
 * Feeds Devices raw input and checks what it shows frame by frame. SetKey, MoveMouse, Scroll and
 * SetFinger queue or add up changes, and BeginFrame turns them into the state that the queries
 * then report. Input therefore shows after the next BeginFrame at the earliest.
 */
#include "engine/input/devices.h"

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"

namespace engine {
namespace {

TEST(Key, KeepsTheNamesAndNumbersOfBindingFiles) {
    // Saved bindings depend on these numbers, so adding or moving an enumerator before one of
    // these keys fails here.
    const std::pair<std::string_view, int> keys[] = {
        {"None", 0},    {"A", 15},       {"Digit0", 50}, {"AltGr", 54},       {"LeftWindows", 57},
        {"Escape", 60}, {"Numpad0", 84}, {"F12", 105},   {"MouseRight", 114},
    };
    for (const auto& [name, number] : keys) EXPECT_EQ(ParseKey(name), static_cast<Key>(number)) << name;
    EXPECT_EQ(EnumName(Key::LeftShift), "LeftShift");
    EXPECT_FALSE(ParseKey("escape"));
}

TEST(Devices, ShowsEveryTapBetweenTwoFramesAndEndsReleased) {
    Devices devices;
    for (bool down : {true, false, true, false}) devices.SetKey(Key::E, down);
    // The four changes come out one per frame as down, up, down, up, and the fifth frame finds
    // nothing new.
    for (bool held : {true, false, true, false, false}) {
        devices.BeginFrame();
        EXPECT_EQ(devices.Held(Key::E), held);
        EXPECT_EQ(devices.WentDown(Key::E), held);
    }

    // The last change, i = 99, is a release. Four frames must be enough to reach it, so a long
    // backlog may not be replayed tap by tap.
    for (int i = 0; i < 100; ++i) devices.SetKey(Key::E, i % 2 == 0);
    for (int i = 0; i < 4; ++i) devices.BeginFrame();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(devices.Held(Key::E));
        devices.BeginFrame();
    }
}

TEST(Devices, AddsUpTheMouseForOneFrame) {
    Devices devices;
    devices.MoveMouse({10, 10}, {3, 1});
    devices.MoveMouse({12, 9}, {2, -1});
    devices.Scroll({0, -2});
    devices.BeginFrame();
    EXPECT_EQ(devices.MouseDelta(), Vec2(5, 0));
    // Each unit of scroll counts as 120, so -2 becomes -240.
    EXPECT_EQ(devices.MouseScroll(), Vec2(0, -240));
    devices.BeginFrame();
    EXPECT_EQ(devices.MouseDelta() + devices.MouseScroll(), Vec2(0));
    EXPECT_EQ(devices.MousePosition(), Vec2(12, 9));
}

TEST(Devices, KeepsAQuickSecondTouchApartFromTheFirst) {
    Devices devices;
    devices.SetFinger(0, true, {1, 1});
    devices.SetFinger(0, false, {1, 1});
    devices.SetFinger(0, true, {9, 9});
    devices.BeginFrame();
    EXPECT_TRUE(devices.FindTouch(0)->contact.WentDown());
    // The release gets a frame of its own, still at (1, 1). The second touch must wait for the
    // third frame although it reuses finger 0.
    devices.BeginFrame();
    ASSERT_EQ(devices.Touches().size(), 1u);
    EXPECT_TRUE(devices.FindTouch(0)->contact.WentUp());
    EXPECT_EQ(devices.FindTouch(0)->position, Vec2(1, 1));
    devices.BeginFrame();
    EXPECT_TRUE(devices.FindTouch(0)->contact.WentDown());
    EXPECT_EQ(devices.FindTouch(0)->position, Vec2(9, 9));
}

TEST(Devices, MakesTheMouseAFingerOnATouchScreen) {
    Devices devices;
    devices.touchScreen = true;
    // The press comes before the move, yet the touch has to lie where the mouse is when the frame
    // begins.
    devices.SetKey(Key::MouseLeft, true);
    devices.MoveMouse({40, 50}, {1, 1});
    devices.BeginFrame();
    EXPECT_FALSE(devices.Held(Key::MouseLeft));
    ASSERT_EQ(devices.Touches().size(), 1u);
    EXPECT_EQ(devices.Touches()[0].position, Vec2(40, 50));
}

}  // namespace
}  // namespace engine
