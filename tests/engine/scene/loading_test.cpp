/*
 * Checks how scene and template JSON becomes live objects: references, overrides, importers,
 * copies made at run time, error messages and background loads. Each test writes its assets, opens
 * or loads a scene, then looks objects up by path or takes the trace that Tracer components leave
 * of their life cycle. An empty trace is evidence too, as it shows that loading or a failed scene
 * created no traced component. Lamp and its child Bulb, written by the fixture before each test,
 * serve as the common template.
 */
#include "engine/scene/template.h"
#include "engine/scene/tracer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoadingTest : public TracerTest {
protected:
    // The references cover each way to name an object: a plain path inside the template, "~" for
    // the root of the copy, ".." for the parent, and a leading slash for a path from the top of
    // the scene. Bulb hangs directly under the root, so "~" and ".." give the same object.
    LoadingTest() {
        WriteAsset("templates/lamp.json", R"({"name": "Lamp", "components": {"Tracer": {"other": "Bulb", "amount": 1}},
            "children": [{"name": "Bulb", "position": [0, 1, 0],
                          "components": {"Tracer": {"objects": ["~", "..", "/Room"]}}}]})");
    }
};

// Members beside "template" change the copy's root, while "overrides" reaches objects below it by
// their path in the template. Paths written there belong to the scene, which is why "Room/Lamp"
// finds the other copy.
TEST_F(LoadingTest, TemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    OpenScene(R"([{"name": "Room", "children": [
        {"template": "templates/lamp.json"},
        {"template": "templates/lamp.json", "name": "Odd", "components": {"Tracer": {"amount": 2}},
         "overrides": {"Bulb": {"active": false, "components": {"Tracer": {"other": "Room/Lamp"}}}}}]}])");
    EXPECT_EQ(At<Tracer>("Room/Lamp").amount, 1);
    EXPECT_EQ(At<Tracer>("Room/Odd").amount, 2);
    const Tracer& bulb = *At<Tracer>("Room/Odd").other;
    // The override named only "other", so the list from the template is still there, and it points
    // into this copy and not into Lamp.
    EXPECT_EQ(ToJson(bulb.objects), Json::Array({"Room/Odd", "Room/Odd", "Room"}));
    EXPECT_EQ(ToJson(bulb.other), "Room/Lamp");
    EXPECT_FALSE(bulb.Object().IsActive());
}

TEST_F(LoadingTest, AnImportedTemplateIsImportedOnceForEveryScene) {
    // Static, so that the importer can count without a capture and the counter outlives this test.
    static int imports = 0;
    Assets::Get().AddImporter(".tree", [](const std::string&) {
        ++imports;
        return Json::Object({{"name", "Oak"}, {"children", Json::Array({Json::Object({{"name", "Leaf"}})})}});
    });
    // Two scenes with two copies each place the template four times, yet it must be imported once.
    // No such file is written; the importer ignores its path.
    for (int scene = 0; scene < 2; ++scene) {
        OpenScene(R"([{"template": "models/oak.tree"}, {"template": "models/oak.tree", "name": "Elm"}])");
        EXPECT_TRUE(At("Oak/Leaf").IsActive());
        EXPECT_TRUE(At("Elm/Leaf").IsActive());
    }
    EXPECT_EQ(imports, 1);
}

TEST_F(LoadingTest, ACopyIsInPlaceAndCreatedAtOnce) {
    OpenScene(R"([{"name": "Room", "position": [5, 0, 0]}])");
    const Asset<Template> lamp = Load<Template>("templates/lamp.json");
    // Loading a template creates nothing; only a copy does.
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());
    Instantiate(lamp, {.parent = At("Room"), .position = Vec3{0, 0, 2}});
    // No frame has run, so these calls come from inside Instantiate, parent before child.
    EXPECT_THAT(TakeTrace(), ElementsAre("Lamp create", "Lamp enable", "Bulb create", "Bulb enable"));
    // The position given is in world space although there is a parent: relative to Room, x would
    // be 5.
    EXPECT_THAT(At("Room/Lamp/Bulb").Position(), IsNear({0, 1, 2}));
}

TEST_F(LoadingTest, BadContentNamesTheFileAndThePlace) {
    // A places this template, whose child places it again, so the complaint names both steps
    // before it says "contains itself".
    WriteAsset("templates/loop.json", R"({"children": [{"name": "Again", "template": "templates/loop.json"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"("position": [1, 2)", "parse error at line 1"},
        {R"("position": [1, 2])", "A: position: expected 3 numbers"},
        {R"("postion": [1, 2, 3])", "A: an object has no \"postion\""},
        {R"("tag": "Nope")", "A: tag: there is no tag"},
        {R"("layer": "Nope")", "A: layer: there is no layer"},
        {R"("components": {"Trcer": {}})", "A: Trcer: there is no such component type"},
        {R"("components": {"Tracer": {"amont": 1}})", "A: Tracer: Tracer has no field \"amont\""},
        {R"("components": {"Tracer": {"amount": "1"}})", "A: Tracer: amount: expected a finite number"},
        {R"("components": {"Tracer": {"objects": ["A", "B"]}})", "A: Tracer: objects[1]: there is no object \"B\""},
        {R"("components": {"Tracer": {"onPoke": [{"target": "A", "operation": "Pok"}]}})",
         "A: Tracer: onPoke[0]: \"A\" has no operation \"Pok\""},
        {R"("components": {"Tracer": {"onPoke": [{"target": "A", "operation": "Poke"}]}})",
         "A: Tracer: onPoke[0]: \"Poke\" needs an argument"},
        {R"("template": "templates/none.json")", "A: template: cannot read"},
        {R"("template": "../home/file.json")", "A: template: ../home/file.json: not a path inside"},
        {R"("template": "templates/loop.json")",
         "A: template: templates/loop.json: Again: template: templates/loop.json: contains itself"},
        {R"("template": "templates/lamp.json", "overrides": {"Bub": {}})", "A: overrides: there is no object \"Bub\""},
    };
    // Each member is put into an object "A", so a full message runs from the file through the
    // object and component to the field, as in "scenes/Test.json: A: Tracer: objects[1]: ...".
    for (const auto& [member, complaint] : cases) {
        const std::string objects = fmt::format(R"([{{"name": "A", {}}}])", member);
        EXPECT_THAT([&] { OpenScene(objects); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(std::string("scenes/Test.json: ") + complaint)));
    }
    // Some cases hold valid Tracers beside the mistake, such as the lamp with a wrong override.
    // None was created, so a scene is checked before its components come to life.
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());
}

TEST_F(LoadingTest, ABackgroundLoadWaitsToBeLetInAndSparesKeptObjects) {
    WriteAsset("scenes/Next.json", R"({"objects": [{"name": "New", "components": {"Tracer": {}}}]})");
    OpenScene(R"([{"name": "Old", "children": [{"name": "Kept"}]}])");
    At("Old/Kept").KeepAcrossScenes();

    const std::shared_ptr<SceneLoad> load = Scenes::Get().LoadInBackground("Next");
    // Has to be set before the next frame, which could otherwise let the scene in.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::ready);
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Scenes::Get().ActiveName(), "Next");
    // Kept survives although its parent Old goes with the old scene.
    EXPECT_TRUE(FindObject("New") && FindObject("Kept") && !FindObject("Old"));

    // A scene that cannot be loaded is reported as an error during the frame; it does not throw
    // here.
    Scenes::Get().Load("Nowhere");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace engine
