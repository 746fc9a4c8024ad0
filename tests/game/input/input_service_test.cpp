/*
 * Checks how keys and pad controls become actions, and how the player's bindings live on in XML
 * files between runs. Opening the scene again stands for a restart: the service is new, but the
 * files in the test's folder remain. A rebind changes only the running service until it is
 * applied, so tests compare what holds before and after a restart. Others damage or trim a file
 * between two starts and check which defaults fill the gaps.
 */
#include "engine/base/text.h"
#include "engine/input/devices.h"
#include "engine/localization/localization.h"
#include "game/core/tools.h"
#include "game/input/control_names.h"
#include "game/input/control_sprites.h"
#include "game/input/cross_platform_input.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InputTest : public GameTest {
protected:
    // Replaces the reference as well as the scene, since the old service goes with its scene.
    // After the first start the keyboard file exists, and several tests read it straight away.
    void StartScene() {
        OpenScene(R"([{"name": "Game", "components": {"CheckButtonPressed": {},
                       "CrossPlatformInput": {"controlScheme": "data/control_scheme.json"}}}])");
        input = CrossPlatformInput::Instance();
        RunFrames(4);
    }

    void Set(Key key, bool down) {
        Devices::Get().SetKey(key, down);
        RunFrames();
    }

    void Rebind(const char* action, Key from, Key to) {
        // Each call would otherwise add another subscription to the same service and accept the
        // key more than once.
        input->OnKeyBindPressed.Clear();
        input->OnKeyBindPressed.Subscribe(*input, &CrossPlatformInput::AcceptRebind);
        input->StartKeyRebind(action, from);
        Set(to, true);
        // Releases the key so that it is not still held when the next check or rebind begins.
        Set(to, false);
    }

    std::string KeyOf(const char* action) const { return input->ControlOf(action).Control; }

    Ref<CrossPlatformInput> input;
    // The pad's file lies in the same folder, so tests also derive that path, or block the whole
    // folder, from this one.
    const Path keyboardFile = folder.path / "home/data/Data/KeyboardInputs.xml";
};

TEST_F(InputTest, EachSenderGetsItsOwnEdgeAndAHeldKeyKeepsInputSuspended) {
    StartScene();
    Component& other = At<Component>("Game");
    Set(Key::E, true);
    EXPECT_TRUE(input->GetActionPressedOnce(*input, "Use") && input->GetActionPressedOnce(other, "Use"));
    EXPECT_FALSE(input->GetActionPressedOnce(*input, "Use"));

    const std::string except[] = {"Pause"};
    input->SuspendInput(true, except);
    Set(Key::Escape, true);
    // E is still down here, so "Use" stays silent although the suspension was lifted. "Pause" was
    // excepted and answers.
    input->SuspendInput(false);
    EXPECT_FALSE(input->GetActionPressedOnce(*input, "Use"));
    EXPECT_TRUE(input->GetInput<bool>("Pause"));

    Set(Key::E, false);
    Set(Key::Escape, false);
    // Lifts the suspension again, this time with no key held, and input returns.
    input->SuspendInput(false);
    for (const Key key : {Key::E, Key::W, Key::S, Key::A}) Set(key, true);
    EXPECT_TRUE(input->GetActionPressedOnce(*input, "Use"));
    // W and S are both down and up wins, giving y = 1, while A gives x = -1.
    EXPECT_EQ(input->GetInput<Vec2>("Movement"), Vec2(-1, 1));
}

TEST_F(InputTest, ARebindTakesTheKeyFromEveryOtherActionAndIsKeptOnlyOnceApplied) {
    StartScene();
    // Escape calls the rebind off, so nothing is left active or waiting to be saved.
    Rebind("Use", Key::E, Key::Escape);
    EXPECT_FALSE(input->rebindActive || input->unsavedChanges);
    Rebind("Use", Key::E, Key::MouseLeft);
    // Restarts without applying, which must bring E back.
    StartScene();
    EXPECT_EQ(KeyOf("Use"), "E");

    Rebind("Use", Key::E, Key::MouseLeft);
    // S already meant down, so up takes it and down is left with no key, as the file below shows.
    Rebind("Movement", Key::W, Key::S);
    input->SerializeNewControls();
    RunFrames(2);
    EXPECT_THAT(*ReadFile(keyboardFile), testing::StartsWith(R"(<UserInputs scheme="Keyboard">
  <Action name="Movement" type="1">
    <Binding>
      <Up key="kb.S" />
      <Down key="kb.None" />)"));
    EXPECT_THAT(*ReadFile(keyboardFile), HasSubstr(R"(<Binding key="mb.MouseLeft" />)"));
    StartScene();
    // "Fire" lost the left mouse button to "Use".
    EXPECT_EQ(KeyOf("Fire"), "None");
    EXPECT_EQ(Tools::GetStringWithInput("Press [Use]", '[', ']', '[', ']'), "Press [Left Mouse Button]");
}

TEST_F(InputTest, AFailedApplyLeavesTheRunningBindingsInForce) {
    StartScene();
    Rebind("Use", Key::E, Key::Q);
    std::filesystem::remove_all(keyboardFile.parent_path());
    // A file in place of the folder makes every write beneath it fail.
    folder.Write(keyboardFile.parent_path(), "a file where the folder should be");
    input->SerializeNewControls();
    Set(Key::Q, true);
    // Q works in the running game, and the change still counts as unsaved.
    EXPECT_TRUE(input->GetInput<bool>("Use") && input->unsavedChanges);
    EXPECT_THAT(TakeErrors(), testing::Contains("[Serialization] Unable to serialize."));

    StartScene();
    // The defaults cannot be written either, but the service must finish loading without a file.
    EXPECT_TRUE(input->inputsLoaded);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(InputTest, ADamagedFileIsLeftAloneAndTheDefaultsFollowTheEvent) {
    StartScene();
    // Moves "Use" to Q, so finding E later proves that the defaults were used. The closing quote
    // in the pattern keeps it from matching the start of a longer key name such as kb.Escape.
    const std::string good = ReplaceAll(*ReadFile(keyboardFile), "kb.E\"", "kb.Q\"");
    // Each case pairs a damaged file with the errors it must log; the first three are turned down
    // without one.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {good.substr(0, good.size() / 2), {}},
        {ReplaceAll(good, "\"Keyboard\"", "\"Piano\""), {}},
        {ReplaceAll(good, "type=\"1\"", "type=\"7\""), {}},
        {ReplaceAll(good, "kb.Space", "xx.Space"), {"[Init] Key prefix has wrong format!"}},
        {ReplaceAll(good, "kb.W", "kb.w"), {"[Init] Could not parse None"}},
    };
    for (const auto& [content, errors] : cases) {
        folder.Write(keyboardFile, content);
        // Opens the scene by hand, because StartScene would run frames before the test could
        // subscribe to the event.
        OpenScene(
            R"([{"name": "Game", "components": {"CrossPlatformInput": {"controlScheme": "data/control_scheme.json"}}}])");
        input = CrossPlatformInput::Instance();
        std::vector<bool> loadedAtEvent;
        input->OnInputsInitialized.Subscribe(*input, [&](Device) { loadedAtEvent.push_back(input->inputsLoaded); });
        RunFrames(4);
        // Checks two things at once: the event came exactly once, and the inputs were not yet
        // marked as loaded when it did.
        EXPECT_THAT(loadedAtEvent, ElementsAre(false));
        EXPECT_EQ(KeyOf("Use"), "E");
        EXPECT_EQ(TakeErrors(), errors);
        EXPECT_EQ(*ReadFile(keyboardFile), content);
    }
}

TEST_F(InputTest, AFileTooLargeToBeRealIsRefusedWithAnErrorAndTheDefaultsUsed) {
    StartScene();
    const std::string good = ReplaceAll(*ReadFile(keyboardFile), "kb.E\"", "kb.Q\"");
    // Adds 2 MiB of spaces after the last element, so size is the only thing wrong with the file.
    const std::string huge = good + std::string(2 << 20, ' ');
    folder.Write(keyboardFile, huge);
    StartScene();
    EXPECT_EQ(KeyOf("Use"), "E");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("larger than")));
    EXPECT_EQ(ReadFile(keyboardFile)->size(), huge.size());
}

TEST_F(InputTest, EveryActionOfTheControlsOutlivesWhatTheFileHolds) {
    using Keys = CrossPlatformControlScheme::Vector2Binding;
    StartScene();
    // These four rebinds take W, A, S and D, which leaves "Movement" without a single key.
    Rebind("Jump", Key::Space, Key::W);
    Rebind("Run", Key::LeftShift, Key::A);
    Rebind("Crouch", Key::C, Key::S);
    Rebind("Prone", Key::V, Key::D);
    input->SerializeNewControls();
    RunFrames(2);
    const std::string unbound = *ReadFile(keyboardFile);
    // Hides the "Movement" entry under another name, so the action has to be filled in from the
    // defaults.
    const std::string misnamed = ReplaceAll(unbound, "\"Movement\"", "\"Movemen<\"");
    // A default key returns only if no other action in the file holds it. In the second case all
    // four are taken. In the third "Jump" is back on Space, so W is free for up, while the other
    // three directions stay empty.
    const std::pair<std::string, Keys> cases[] = {
        {unbound, Keys{}},
        {misnamed, Keys{}},
        {ReplaceAll(misnamed, "kb.W", "kb.Space"), Keys{.UpKey = Key::W}},
    };
    for (const auto& [content, movement] : cases) {
        folder.Write(keyboardFile, content);
        StartScene();
        ASSERT_TRUE(input->KBControlOf("Movement"));
        EXPECT_EQ(input->KBControlOf("Movement")->VectorBinding, movement);
        EXPECT_EQ(input->GetInput<Vec2>("Movement"), Vec2());
        // No action may be lost, and the misnamed one may not be added as an extra.
        EXPECT_EQ(input->KeyboardAll()->size(), input->controlScheme->keyboardScheme.size());
        EXPECT_EQ(KeyOf("Jump"), movement.UpKey == Key::W ? "Space" : "W");
        EXPECT_THAT(TakeErrors(), ElementsAre());
    }

    input->StartDirectionRebind("Movement", &Keys::UpKey);
    Set(Key::I, true);
    Set(Key::I, false);
    // The subscription made by Rebind went with an earlier service, so the key is accepted by hand
    // here.
    input->AcceptRebind(Key::I);
    Set(Key::I, true);
    EXPECT_EQ(input->GetInput<Vec2>("Movement"), Vec2(0, 1));
}

TEST_F(InputTest, APadFileWithoutAnActionGetsThePresetsButton) {
    // The pad is connected before the scene starts, so the service meets it while loading.
    Devices::Get().ConnectPad(0, PadKind::DualShock).leftStick = {0, 1};
    StartScene();
    const Path padFile = keyboardFile.parent_path() / "GamepadInputs.xml";
    folder.Write(padFile, ReplaceAll(*ReadFile(padFile), "\"Movement\"", "\"Movemen<\""));
    StartScene();
    EXPECT_EQ(input->GetInput<Vec2>("Movement"), Vec2(0, 1));
    EXPECT_EQ(input->GamepadAll()->gamepadControls.size(),
              input->controlScheme->gamepadScheme[0].gamepadControls.size());
    EXPECT_THAT(TakeErrors(), ElementsAre());
    // The devices outlive the scene, so the pad is taken out by hand.
    Devices::Get().DisconnectPad(0);
}

TEST_F(InputTest, APadFileWithoutAnActionKeepsEachStickItsOwnScale) {
    // Doubles the scale of one control in the loaded scheme, so a stick at 0.25 must read 0.5 for
    // "Look" and no other scale will do.
    Load<CrossPlatformControlScheme>("data/control_scheme.json")->gamepadScheme[0].gamepadControls[1].ScaleFactor = 2;
    Devices::Get().ConnectPad(0, PadKind::DualShock).rightStick = {0, 0.25f};
    StartScene();
    const Path padFile = keyboardFile.parent_path() / "GamepadInputs.xml";
    std::string content = *ReadFile(padFile);
    const size_t movement = content.find("<Action name=\"Movement\"");
    ASSERT_NE(movement, std::string::npos) << content;
    // Cuts the whole entry, up to the next one, so later entries move up a place. Scales must
    // therefore be matched by action, not by position.
    content.erase(movement, content.find("<Action", movement + 1) - movement);
    folder.Write(padFile, content);
    StartScene();
    EXPECT_EQ(input->GetInput<Vec2>("Look"), Vec2(0, 0.5f));
    EXPECT_THAT(TakeErrors(), ElementsAre());
    Devices::Get().DisconnectPad(0);
}

TEST_F(InputTest, APadWinsOverTheKeyboardAndKeepsItsChosenPresetWithItsScale) {
    Load<CrossPlatformControlScheme>("data/control_scheme.json")->gamepadScheme[1].gamepadControls[0].ScaleFactor = 2;
    Devices::Get().ConnectPad(0, PadKind::DualShock).rightStick = {0, 0.25f};
    StartScene();
    EXPECT_EQ(input->GetCurrentPlatform(), Platform::PS4);
    // Switches to the other preset, where the right stick moves the player: 0.25 times the scale
    // of 2 gives the 0.5 expected after the restart.
    input->CycleGamepadScheme(false);
    input->SerializeNewControls();
    RunFrames(2);

    StartScene();
    EXPECT_EQ(input->activeGamepadSchemeName, "Left-handed");
    EXPECT_EQ(input->GetInput<Vec2>("Movement"), Vec2(0, 0.5f));
    Devices::Get().DisconnectPad(0);
    // No frame runs in between, so the pad's last value must vanish at once.
    EXPECT_EQ(input->GetInput<Vec2>("Movement"), Vec2());
}

TEST_F(InputTest, TextsNameControlsAsThePadAndTheLanguageDo) {
    // Each row holds the pad, if any, the language, 0 for English or 1 for Spanish, the action and
    // the words expected.
    const std::tuple<std::optional<PadKind>, int, const char*, const char*> cases[] = {
        {std::nullopt, 0, "Run", "Left Shift"},
        {std::nullopt, 0, "Fire", "Left Mouse Button"},
        {std::nullopt, 1, "Run", "Mayús izquierda"},
        {std::nullopt, 1, "Zoom", "Clic derecho"},
        {std::nullopt, 0, "Use", "E"},
        {PadKind::DualShock, 0, "Use", "Square"},
        {PadKind::DualShock, 1, "Examine", "Triángulo"},
        {PadKind::XInput, 0, "Use", "X"},
        {PadKind::XInput, 0, "UseItem1", "D-Pad Up"},
    };
    for (const auto& [pad, language, action, words] : cases) {
        if (pad) Devices::Get().ConnectPad(0, *pad);
        Localization::Get().SetLanguage(language);
        StartScene();
        EXPECT_EQ(input->ReadableControlOf(action), words) << action;
        if (pad) Devices::Get().DisconnectPad(0);
    }
    // No small letter may be followed directly by a capital, so a name such as LeftShift must come
    // out as two words.
    for (const std::string_view key : EnumNames<Key>().first(keyCount))
        EXPECT_THAT(ControlWords(*ParseKey(key)), testing::Not(testing::MatchesRegex(".*[a-z][A-Z].*"))) << key;
    // Runs of capitals stay whole: IME is one word and OEM1 is not split.
    EXPECT_EQ(ControlWords(Key::IMESelected) + ", " + ControlWords(Key::OEM1), "IME Selected, OEM1");
}

TEST_F(InputTest, EveryControlHasAGlyph) {
    const Asset<CrossPlatformSprites> sprites = Load<CrossPlatformSprites>("data/glyphs.json");
    for (const std::string_view key : EnumNames<Key>().first(keyCount))
        EXPECT_TRUE(sprites->GetSprite(key, Platform::PC)) << key;
    for (const std::string_view button : EnumNames<CrossGamepadControl>()) {
        // A button with a name needs a picture on both pads, and the unnamed entry must have none.
        EXPECT_EQ(sprites->GetSprite(button, Platform::PS4) && sprites->GetSprite(button, Platform::XboxOne),
                  !button.empty());
        EXPECT_FALSE(sprites->GetSprite(button, Platform::None));
    }
    // The number pad borrows the pictures of the digit row.
    EXPECT_EQ(sprites->GetKeyboardSprite(Key::Numpad7), sprites->GetKeyboardSprite(Key::Digit7));
    EXPECT_EQ(sprites->GetSprite("MouseLeft", Platform::PC), sprites->GetKeyboardSprite(Key::PrintScreen));
}

}  // namespace
