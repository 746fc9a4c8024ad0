/*
 * Checks which keys a SaveObject writes for each saveType and what a load puts back. A test writes
 * the state to Json, changes the scene by hand, then passes the Json to OnLoad through a
 * SavedBlock. Values outside a kind's own keys must keep the change, which shows that a load
 * touches nothing else.
 */
#include "game/save/save_object.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/ui_button.h"
#include "game/save/saved_block.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAreArray;

class SaveObjectTest : public GameTest {
protected:
    SaveObjectTest() { Open(); }

    void Open() const {
        OpenScene(R"([
            {"name": "Ui", "components": {"UiRoot": {}}, "children": [
                {"name": "Button", "components": {"UiImage": {}, "UiButton": {},
                                                  "SaveObject": {"saveType": "InteractButton"}}}]},
            {"name": "Crate", "position": [1, 2, 3], "rotation": [0, 30, 0], "children": [
                {"name": "Model", "components": {"MeshView": {"mesh": "models/bottle.glb#Body"}}}],
             "components": {"BoxShape": {}, "Body": {"mass": 4}, "SaveObject": {}}}])");
    }

    static SaveObject& Saver(const std::string& path) { return At<SaveObject>(path); }

    /// Changes what each kind saves, so that a load has something to put back.
    static void Disturb(SceneObject& crate) {
        // Each value differs from what Open sets up, so a value that a load leaves alone cannot
        // pass for a restored one.
        crate.SetPosition({-5, 1, 0});
        crate.SetEulerAngles({0, 90, 0});
        crate.Find<Collider>()->SetEnabled(false);
        Body& body = *crate.Find<Body>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
        body.SetMass(9);
        body.SetDrag(2);
        body.SetAngularDrag(3);
        body.SetRotationFrozen(true);
        body.SetVelocity({0, 4, 0});
        At<UiButton>("Ui/Button").interactable = false;
    }
};

TEST_F(SaveObjectTest, EachKindWritesItsOwnKeysAndTakesItsStateBack) {
    using enum SaveObject::SaveType;
    // The keys are compared in this order as well, so a change in the order of writing fails too.
    const std::pair<SaveObject::SaveType, std::vector<std::string>> kinds[] = {
        {Transform, {"obj_enabled", "position", "angles"}},
        {TransformRigidbody,
         {"obj_enabled", "position", "angles", "rigidbody_kinematic", "rigidbody_gravity", "rigidbody_mass",
          "rigidbody_drag", "rigidbody_angdrag", "rigidbody_freeze", "rigidbody_velocity"}},
        {Position, {"position"}},
        {Rotation, {"angles"}},
        {RendererActive, {"obj_enabled"}},
        {ObjectActive, {"obj_enabled"}},
        {ColliderActive, {"collider_enabled"}},
    };
    for (const auto& [kind, keys] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A fresh scene for each kind, or the values disturbed for the previous one would be saved
        // as the original state.
        Open();
        SceneObject& crate = At("Crate");
        Body& body = *crate.Find<Body>();
        // The crate is given a speed of its own, so that there is one to save other than zero.
        body.SetVelocity({1, 0, 0});
        Saver("Crate").saveType = kind;
        const Json saved = Written(Saver("Crate"));
        EXPECT_THAT(KeysOf(saved), ElementsAreArray(keys));

        Disturb(crate);
        // A body is only moved while it takes part.
        if (kind == ObjectActive) crate.SetActive(false);
        Saver("Crate").OnLoad(SavedBlock(saved, "test"));
        const bool posed = kind == Transform || kind == TransformRigidbody;
        // The comparison works both ways: a kind that saves the position must bring it back, and
        // the others must leave the crate at the disturbed place.
        EXPECT_EQ(Length(crate.Position() - Vec3(1, 2, 3)) < 1e-3f, posed || kind == Position);
        EXPECT_EQ(std::abs(DeltaAngle(crate.EulerAngles().y, 30)) < 0.1f, posed || kind == Rotation);
        // Only ObjectActive was switched off above, so for that kind this proves the load, and for
        // the others that nothing was hidden.
        EXPECT_TRUE(crate.IsActiveSelf());
        // Transform and RendererActive save obj_enabled as true here, yet the collider stays off:
        // only collider_enabled turns it on again.
        EXPECT_EQ(crate.Find<Collider>()->IsEnabled(), kind == ColliderActive);
        const bool bodily = kind == TransformRigidbody;
        // The mass of 4 comes from the scene and the other values are those of a body that was
        // given none. All six have to match together, and only for the kind that saves them.
        EXPECT_EQ(std::tuple(body.IsKinematic(), body.UsesGravity(), body.Mass(), body.Drag(), body.AngularDrag(),
                             body.IsRotationFrozen()) == std::tuple(false, true, 4.f, 0.f, 0.05f, false),
                  bodily);
        EXPECT_EQ(Length(body.Velocity() - Vec3(1, 0, 0)) < 1e-3f, bodily);
    }

    Open();
    const Json button = Written(Saver("Ui/Button"));
    EXPECT_THAT(KeysOf(button), ElementsAreArray({"interact_button"}));
    Disturb(At("Crate"));
    Saver("Ui/Button").OnLoad(SavedBlock(button, "test"));
    EXPECT_TRUE(At<UiButton>("Ui/Button").interactable);
}

TEST_F(SaveObjectTest, ALoadHidesWhatWasHiddenAndNeverShowsWhatIsHidden) {
    for (const auto kind : {SaveObject::SaveType::Transform, SaveObject::SaveType::RendererActive}) {
        SaveObject& saver = Saver("Crate");
        saver.saveType = kind;
        MeshView& model = At<MeshView>("Crate/Model");
        Collider& collider = *At("Crate").Find<Collider>();

        // Hiding the model alone makes obj_enabled false. Loading that turns off the model and the
        // crate's collider, though the collider was on when the state was saved.
        model.SetEnabled(false);
        const Json hidden = Written(saver);
        EXPECT_EQ(hidden["obj_enabled"], false);
        model.SetEnabled(true);
        saver.OnLoad(SavedBlock(hidden, "test"));
        EXPECT_FALSE(model.IsEnabled() || collider.IsEnabled());

        // Now the opposite: the state is saved as shown and the model hidden afterwards. Loading
        // true changes neither part, so the model stays hidden and the collider stays on.
        model.SetEnabled(true);
        collider.SetEnabled(true);
        const Json shown = Written(saver);
        model.SetEnabled(false);
        saver.OnLoad(SavedBlock(shown, "test"));
        EXPECT_FALSE(model.IsEnabled());
        EXPECT_TRUE(collider.IsEnabled());
        // The scene is not opened again for the next kind, so the model has to be visible when it
        // starts.
        model.SetEnabled(true);
    }
}

}  // namespace
