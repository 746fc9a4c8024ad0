#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/maths.h"
#include "support/playtest_run.h"

namespace {

using namespace std::chrono_literals;
using engine::Vec3;

constexpr size_t width = 640;
constexpr size_t height = 360;
constexpr size_t block = 8;

/// The right half of the screen, which the pause menu leaves free, averaged in blocks so that film grain cancels out.
using Picture = std::vector<Vec3>;

float Mean(const Picture& picture, auto measure) {
    float sum = 0;
    for (size_t i = 0; i < picture.size(); ++i) sum += measure(i);
    return picture.empty() ? 0 : sum / static_cast<float>(picture.size());
}

float Colourfulness(const Picture& p) {
    return Mean(p, [&](size_t i) { return std::abs(p[i].r - p[i].g) + std::abs(p[i].g - p[i].b); });
}

float Difference(const Picture& a, const Picture& b) {
    return Mean(a, [&](size_t i) { return engine::Distance(a[i], b[i]); });
}

/// The shipped program on a display of its own, worked by that display's keyboard and mouse and judged by its pixels.
class RealWindowTest : public testing::Test {
protected:
    void Start(std::string_view options = "") {
        const std::string command = fmt::format(
            "xvfb-run -a -s '-screen 0 {0}x{1}x24 -fbdir {2}' sh -c 'echo $$ $DISPLAY $XAUTHORITY; "
            "exec {3}/duskard --scene Sandbox --size {0}x{1} --home {2}/home {4}'",
            width, height, folder.path.string(), DUSKARD_BINARIES, options);
        game = popen(command.c_str(), "r");
        char display[64], authority[512];
        ASSERT_EQ(fscanf(game, "%d %63s %511s", &process, display, authority), 3);
        environment = fmt::format("DISPLAY={} XAUTHORITY={}", display, authority);
    }

    void TearDown() override {
        if (process > 0) kill(process, SIGTERM);
        if (game) {
            EXPECT_EQ(pclose(game), 0);
        }
    }

    void Do(std::string_view input) const {
        EXPECT_EQ(RunCommand(folder, fmt::format("{} xdotool {}", environment, input)).exitCode, 0);
    }

    /// The display keeps its pixels, blue first, at the end of this file.
    Picture Look() const {
        std::vector<unsigned char> pixels(width * height * 4);
        std::ifstream file(folder.path / "Xvfb_screen0", std::ios::binary);
        file.seekg(-std::ssize(pixels), std::ios::end).read(reinterpret_cast<char*>(pixels.data()), std::ssize(pixels));

        Picture picture(width / 2 / block * (height / block));
        for (size_t y = 0; y < height; ++y) {
            for (size_t x = 0; x < width / 2; ++x) {
                const unsigned char* pixel = &pixels[(y * width + width / 2 + x) * 4];
                picture[y / block * (width / 2 / block) + x / block] +=
                    Vec3(pixel[2], pixel[1], pixel[0]) / float{block * block};
            }
        }
        return picture;
    }

    bool Eventually(auto condition) const {
        for (const auto end = std::chrono::steady_clock::now() + 90s; std::chrono::steady_clock::now() < end;) {
            if (condition(Look())) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// Waits until the picture meets the condition and has stopped changing. A game starved of the processor can
    /// hold one picture for a second or more while it is still moving, so the picture must hold still twice running.
    Picture Steady(auto condition) const {
        Picture last;
        EXPECT_TRUE(Eventually([&](const Picture& before) {
            std::this_thread::sleep_for(1500ms);
            const Picture middle = Look();
            std::this_thread::sleep_for(1500ms);
            last = Look();
            return condition(last) && Difference(before, middle) < 1 && Difference(middle, last) < 1;
        }));
        return last;
    }

    Picture Settled() const {
        return Steady([](const Picture& picture) { return Colourfulness(picture) > 3; });
    }

    /// Processor seconds that the game takes a second, over this long.
    double CoresBusyOver(std::chrono::seconds span) const {
        const auto used = [&] {
            std::ifstream file(fmt::format("/proc/{}/stat", process));
            std::string stat((std::istreambuf_iterator<char>(file)), {});
            // The fields after the name: the user and system times are the 12th and 13th of them.
            std::istringstream fields(stat.substr(stat.rfind(')') + 1));
            std::string skipped;
            for (int i = 0; i < 11; ++i) fields >> skipped;
            long user = 0, system = 0;
            fields >> user >> system;
            return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
        };
        const double before = used();
        std::this_thread::sleep_for(span);
        return (used() - before) / static_cast<double>(span.count());
    }

    bool ChangesFrom(const Picture& before) const {
        return Eventually([&](const Picture& now) { return Difference(before, now) > 3; });
    }

    const TemporaryFolder folder;
    FILE* game = nullptr;
    pid_t process = 0;
    std::string environment;
};

TEST_F(RealWindowTest, ThePlayerWalksLooksZoomsAndPauses) {
    Start();
    Picture view = Settled();
    Do("mousemove 320 180 keydown w");
    ASSERT_TRUE(ChangesFrom(view));
    Do("keyup w");

    view = Settled();
    Do("mousemove_relative 0 100 sleep 0.2 mousemove_relative 0 100");
    ASSERT_TRUE(ChangesFrom(view));

    view = Settled();
    Do("mousedown 3");
    ASSERT_TRUE(ChangesFrom(view));
    Do("mouseup 3");

    view = Settled();
    Do("key Escape");
    // A loaded machine may still be fading the menu in; answer it only once it stands still.
    Steady([](const Picture& now) { return Colourfulness(now) < 0.5f; });
    // Left alone for a while, the paused game stops drawing, yet still answers.
    std::this_thread::sleep_for(3s);
    EXPECT_LT(CoresBusyOver(3s), 0.25);
    Do("keydown Return sleep 0.2 keyup Return");
    EXPECT_TRUE(Eventually([&](const Picture& now) { return Difference(view, now) < 2; }));
}

TEST_F(RealWindowTest, WithTheOnScreenControlsTheMouseLooksOnlyWhilePressedLikeAFinger) {
    Start("--touch");
    const Picture view = Settled();
    Do("mousemove 450 150 sleep 0.2 mousemove_relative 120 0 sleep 1");
    EXPECT_LT(Difference(view, Look()), 2);
    Do("mousedown 1 sleep 0.2 mousemove_relative 60 0 sleep 0.2 mousemove_relative 60 0");
    EXPECT_TRUE(ChangesFrom(view));
    Do("mouseup 1");
}

}  // namespace
