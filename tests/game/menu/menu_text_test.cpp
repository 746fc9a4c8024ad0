/*
 * Walks the menu in both scenes, with and without a pad, through the languages and three window
 * sizes, and checks that each text found under the Hud fits its box and has a translation. A
 * second test checks that the glyphs follow the pad.
 */
#include "engine/input/devices.h"
#include "engine/localization/localization.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "support/game_test.h"

namespace {

/// Shows every page at once, which changes nothing about how each is laid out.
void ShowAll(SceneObject& object) {
    // The parent is switched on before its children, down the whole tree.
    object.SetActive(true);
    for (int i = 0; i < object.ChildCount(); ++i) ShowAll(*object.Child(i));
}

// A text without a phrase passes the translation check, as does one whose parent is called "Key".
// The parent is read unchecked, so a text given here must have one.
void ExpectReadable(UiText& text) {
    SCOPED_TRACE(text.Object().FullPath() + ": " + text.text);
    EXPECT_FALSE(text.IsClipped());
    const bool namesAKey = text.Object().Parent()->name == "Key";
    EXPECT_TRUE(text.Phrase().empty() || namesAKey || !Translate(text.Phrase()).empty());
}

using MenuTextTest = GameTest;

TEST_F(MenuTextTest, EveryPhraseExistsAndFitsInBothLanguagesOnEveryScreen) {
    // The run without a pad has to come first, as the pad is not disconnected again.
    for (const bool pad : {false, true}) {
        if (pad) Devices::Get().ConnectPad(0, PadKind::DualShock);
        for (const char* scene : {"MainMenu", "Sandbox"}) {
            Enter(scene);
            ShowAll(At("Hud/Menu"));
            // The object is looked up leniently, so a scene without it is still checked.
            if (const Ref<SceneObject> dead = FindObject("Hud/Dead")) dead->SetActive(true);
            RunFrames(2);
            for (int language = 0; language < std::ssize(Localization::Get().Languages()); ++language) {
                Localization::Get().SetLanguage(language);
                for (const Resolution size : {Resolution{1280, 720}, {1920, 1080}, {2400, 1080}}) {
                    Window::Get().SetResolution(size, ScreenMode::Windowed);
                    // The layout gets two frames to follow a new language or size before it is
                    // measured.
                    RunFrames(2);
                    for (const Ref<UiText> text : At("Hud").FindAllInChildren<UiText>()) ExpectReadable(*text);
                }
            }
        }
    }
}

TEST_F(MenuTextTest, TheButtonHintsAreThoseOfTheConnectedPad) {
    // The pad is connected before the scene is entered, so the menu finds it there from the start.
    Devices::Get().ConnectPad(0, PadKind::DualShock);
    Enter("MainMenu");
    EXPECT_EQ(At<UiImage>("Hud/Menu/PadHelp/FaceDown/Glyph").sprite.Name(), "textures/glyphs/ps4/FaceDown.png");
}

}  // namespace
