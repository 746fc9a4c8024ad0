/*
 * Plays the game at random for a given time, and throws `Unmet` when something's position or
 * direction is no longer finite or the player stays helpless too long. `Monkey` takes turns: it
 * lets the session run a few frames, then either works the chosen device or lets go of everything.
 * Now and then it also checks positions, reloads the scene, disturbs the pad or window, and has
 * `Meddle` reach into the game directly. Presses pile up in the shared `Devices` state until
 * `ReleaseAll` clears them.
 */
#include <cmath>

#include <SDL_events.h>

#include "engine/base/random.h"
#include "engine/input/devices.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/scene/project.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_listeners.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/window.h"
#include "game/core/game_manager.h"
#include "game/inventory/inventory.h"
#include "game/player/health_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"
#include "game/save/save_game_handler.h"
#include "game/world/cutscene_manager.h"
#include "playtest/controls.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// Seconds. Longer than any fade, fright or puzzle holds the player for.
constexpr float longestHelplessness = 15;

// What matters most comes more than once.
constexpr Key keys[] = {Key::W,         Key::W,         Key::A,         Key::S,         Key::D,      Key::E,
                        Key::E,         Key::E,         Key::F,         Key::F,         Key::C,      Key::V,
                        Key::Z,         Key::X,         Key::H,         Key::Space,     Key::Tab,    Key::Escape,
                        Key::LeftShift, Key::Digit1,    Key::Digit2,    Key::Digit3,    Key::Digit4, Key::Enter,
                        Key::DownArrow, Key::MouseLeft, Key::MouseLeft, Key::MouseRight};

// The upper bound of `RandomInt` is exclusive: with 4 chances it draws 0 to 3, and only 0 counts.
bool OneIn(int chances) {
    return RandomInt(0, chances) == 0;
}

// `choices` must not be empty, since no index would be valid then.
auto AnyOf(const auto& choices) {
    return choices[RandomInt(0, static_cast<int>(std::size(choices)))];
}

/// Mostly on a control, since little else on the screen answers.
Vec2 AnyScreenPoint() {
    const std::vector<Ref<PressListener>> controls = FindAllInScene<PressListener>();
    // Three times in four a control is chosen, if there is one. A control without a `UiRect` falls
    // through to the random point below.
    if (!controls.empty() && !OneIn(4)) {
        if (const Ref<UiRect> rect = dynamic_cast<Component&>(*AnyOf(controls)).Find<UiRect>())
            return rect->ScreenBox().Center();
    }
    return Vec2(RandomFloat(), RandomFloat()) * Window::Get().Size();
}

void WorkKeyboard() {
    constexpr float longestSweep = 150;  // Pixels.
    Devices& devices = Devices::Get();
    // Keys are only pressed here, so several can be down together until `Monkey` releases them.
    // `Key::E` fills 3 of the 28 places in `keys`, so it comes up about once in nine presses.
    devices.SetKey(AnyOf(keys), true);
    devices.MoveMouse(AnyScreenPoint(), OneIn(3) ? Vec2(RandomInUnitSphere()) * longestSweep : Vec2());
    if (OneIn(10)) devices.Scroll({0, RandomInt(-1, 2)});
}

void WorkPad() {
    Pad& pad = ThePad();
    pad.Set(static_cast<PadButton>(RandomInt(0, padButtonCount)), true);
    // Dropping one axis of a point in the unit sphere leaves a vector no longer than 1, which
    // suits a stick.
    if (OneIn(3)) (OneIn(2) ? pad.leftStick : pad.rightStick) = Vec2(RandomInUnitSphere());
}

void WorkTouchScreen() {
    constexpr int fingers = 3;
    Devices::Get().SetFinger(RandomInt(0, fingers), true, AnyScreenPoint());
}

/// Chance alone would hardly ever find anything to use.
void StandBeforeSomethingUsable(PlayerController& player) {
    std::vector<Ref<Collider>> usable = FindAllInScene<Collider>();
    std::erase_if(usable, [interact = Project::Get().FindLayer("Interact")](Ref<Collider> collider) {
        return collider->Object().GetLayer() != interact;
    });
    // The list must hold something before `AnyOf` draws from it, and a player whom the game is
    // holding is not moved.
    if (usable.empty() || !player.isControllable) return;
    const Vec3 target = AnyOf(usable)->WorldBounds().Center();
    const float yaw = RandomFloat(0, 360);
    // Level and one unit long, so the player ends up one metre short of the target, looking along
    // it.
    const Vec3 ahead = FromEuler({0, yaw, 0}) * Vec3(0, 0, 1);
    // The ray starts at the target's height above the place to stand and looks 3 metres down.
    // Without a floor there the player stays put.
    const std::optional<Hit> floor = CastRay({target - ahead, {0, -1, 0}}, 3, LayerMask::All(), Triggers::Skip);
    if (!floor) return;
    player.Object().SetPosition(floor->point + Vec3(0, 1.05f, 0));
    const Ref<MouseLook> look = ScriptManager::Instance()->GetScript<MouseLook>();
    // Read after the player has been moved. The target is one metre away on the level, so the rise
    // is itself the tangent of the pitch: a rise of 1 gives 45 degrees.
    const float rise = target.y - ScriptManager::Instance()->MainCamera->Position().y;
    look->SetRotation({yaw - ToEuler(look->playerOriginalRotation).y, glm::degrees(std::atan(rise))});
}

void GiveAnyItem() {
    Inventory& inventory = *Inventory::Instance();
    // For a list of 20 this draws 1 to 19.
    const Item item = *inventory.GetItem(RandomInt(1, static_cast<int>(inventory.AllItems.size())));
    inventory.AddItem(item.ID, 1, {}, item.canBindShortcut && item.isUsable);
}

// Each chance is drawn on its own, so one turn may bring several of these or none. `Retry` comes
// last, after the final use of `player`.
void Meddle(PlayerController& player) {
    if (OneIn(25)) StandBeforeSomethingUsable(player);
    if (OneIn(150)) GiveAnyItem();
    if (OneIn(400)) SaveGameHandler::Instance()->SaveSerializedData(true);
    if (OneIn(400)) player.Find<HealthManager>()->ApplyDamage(RandomFloat(0, 150));
    if (OneIn(1000)) Duskard_GameManager::Instance()->Retry();
}

void TellWindow(Uint8 event) {
    // Only the window part is filled in, and it goes straight to the window's handler without
    // passing through SDL's event queue.
    SDL_Event told{};
    told.window = {.type = SDL_WINDOWEVENT, .event = event};
    Window::Get().Handle(told);
}

/// What the player's machine may do in the middle of play: the pad is unplugged for a moment, another window takes
/// the focus, or the window changes its size.
void Unsettle(Session& session) {
    Window& window = Window::Get();
    switch (RandomInt(0, 3)) {
        case 0:
            // On any other device this draw does nothing.
            if (session.options.device != Device::Pad) break;
            UnplugPad();
            session.RunFor(RandomFloat(0, 2));
            ConnectDevice(Device::Pad);
            break;
        case 1:
            TellWindow(SDL_WINDOWEVENT_FOCUS_LOST);
            // Keys held when the focus goes are let go before the game runs on without it.
            Devices::Get().ReleaseAll();
            session.RunFor(RandomFloat(0, 2));
            TellWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        default: window.SetResolution(AnyOf(window.SupportedResolutions()), ScreenMode::Windowed); break;
    }
}

void CheckNumbers() {
    for (const Ref<Component> component : FindAllInScene<Component>()) {
        // Both lengths are zero or more, so an infinity in one cannot cancel against the other,
        // and a NaN in either carries into the sum.
        if (!std::isfinite(Length(component->Position()) + Length(component->Object().Forward())))
            throw Unmet(fmt::format("{} is nowhere", component->Object().FullPath()));
    }
}

// Being without control is fine while examining, in a cutscene or with a button on the screen, so
// all of these have to be ruled out.
bool IsHelpless(const PlayerController& player) {
    return !player.isControllable && !Duskard_GameManager::Instance()->realIsExamining && !FindInScene<UiButton>() &&
           !Vantor::Cutscenes::CutsceneManager::Instance()->cutsceneRunning;
}

void Monkey(Session& session, const Line& line) {
    // The order of the functions has to follow the values of `Device`, which serve as the index.
    const auto work = std::array{WorkKeyboard, WorkPad, WorkTouchScreen}[static_cast<int>(session.options.device)];
    const std::string scene = Scenes::Get().ActiveName();
    float helplessFor = 0;
    for (float left = line.Number(0); left > 0;) {
        // One to eleven frames. Only these pauses count towards the time played; what `Unsettle`
        // runs comes on top.
        const float pause = static_cast<float>(RandomInt(1, 12)) * Session::frameTime;
        session.RunFor(pause);
        left -= pause;

        OneIn(2) ? work() : Devices::Get().ReleaseAll();
        if (OneIn(30)) CheckNumbers();
        if (OneIn(3000)) Scenes::Get().Load(scene);
        if (OneIn(1500)) Unsettle(session);
        // Fetched anew each turn, after the steps that run frames or load a scene, since the
        // player may have been replaced by then.
        const Ref<PlayerController> player = PlayerController::Instance();
        if (player) Meddle(*player);
        // A single turn with control, or without a player, starts the count again, so only an
        // unbroken spell can reach the limit.
        helplessFor = player && IsHelpless(*player) ? helplessFor + pause : 0;
        if (helplessFor > longestHelplessness) throw Unmet("the player has neither control nor a menu");
    }
    Devices::Get().ReleaseAll();
}

}  // namespace

void AddMonkeyCommand(Commands& commands) {
    commands["monkey"] = {"SECONDS", Monkey};
}

}  // namespace playtest
