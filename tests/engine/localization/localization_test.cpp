/*
 * Checks that a language change reaches components and outlives a restart, and that the shipped
 * languages hold the same phrases. Sign listens to Localization and keeps its latest translation
 * in text, where the tests can read it.
 */
#include "engine/localization/localization.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class Sign : public Component {
public:
    std::string text = "unread";

    void OnCreate() override {
        // The test expects a translation as soon as the scene is open, so the callback has to run
        // for a new subscriber too, not just on a change.
        Localization::Get().changed.Subscribe(*this, [this] { text = Translate("Door", "missing"); });
    }
};

class LocalizationTest : public EngineTest {
protected:
    void RestartAndShowSign() {
        Restart();
        // The scene names this type, so it must be registered before OpenScene.
        TypeRegistry::Get().Add<Sign>();
        OpenScene(R"([{"name": "Sign", "components": {"Sign": {}}}])");
    }
};

TEST_F(LocalizationTest, ReachesSubscribersOnAChangeAndInTheScenesOfTheNextRun) {
    WriteAsset("data/languages.json", R"(["A", "B", "C"])");
    WriteAsset("lang/A.json", R"({"Door": "Door"})");
    WriteAsset("lang/B.json", R"({"Door": "Puerta"})");
    WriteAsset("lang/C.json", "{}");
    RestartAndShowSign();
    EXPECT_EQ(At<Sign>("Sign").text, "Door");

    Localization::Get().SetLanguage(2);
    EXPECT_EQ(At<Sign>("Sign").text, "missing");
    Localization::Get().SetLanguage(1);
    // Index 3 is past the end of three languages. It must report one error and leave language 1 in
    // force, which the restart below confirms.
    Localization::Get().SetLanguage(3);
    EXPECT_EQ(TakeErrors().size(), 1u);

    RestartAndShowSign();
    EXPECT_EQ(At<Sign>("Sign").text, "Puerta");
}

TEST_F(LocalizationTest, EveryShippedLanguageHasEveryPhrase) {
    Localization& localization = Localization::Get();
    // Each language takes a turn as the source of ids, so a phrase that just one of them has is
    // still found missing in the others.
    for (const std::string& source : localization.Languages()) {
        const Json phrases = Assets::Get().ReadJson("lang/" + source + ".json");
        for (int index = 0; index < std::ssize(localization.Languages()); ++index) {
            localization.SetLanguage(index);
            for (const auto& [id, text] : phrases.Members()) {
                EXPECT_NE(Translate(id), "") << localization.Languages()[index] << " lacks " << id;
            }
        }
    }
}

}  // namespace
}  // namespace engine
