#pragma once

#include "game/core/singleton.h"
#include "game/core/ui_fader.h"

class FloatingIconManager;

/// A marker on the screen that glides after an object in the world.
class FloatingIcon : public Component {
public:
    Ref<FloatingIconManager> iconManager;
    Ref<SceneObject> FollowObject;
    bool isVisible = true;
    bool outOfDistance = false;

    static void Describe(Type<FloatingIcon>& type);

    void SetIconVisible(bool state) { isVisible = state; }
    void OutOfDIstance(bool isOut);
    /// Starts afresh after `obj`, as an icon just made from the template would. One that was `spare` waits for the
    /// next frame's hook, as a new one has its first there.
    void Follow(Ref<SceneObject> obj, Ref<FloatingIconManager> manager, bool visible, bool spare);

private:
    void OnEnable() override;
    void OnFrame() override;
    void FadeIn();
    void FadeOut();
    Routine HideWhenFaded();

    Ref<UiImage> icon;
    UIFader fader;
    RoutineHandle fading, hiding;
    bool fadeOut = true;   ///< It is faded out, so a fade in is due.
    bool waiting = false;  ///< Taken from the spare ones in this frame.
    Vec2 velocity;
};

/// Gives the objects on its list an icon while the player is near and can see them.
class FloatingIconManager : public Singleton<FloatingIconManager> {
public:
    struct IconObjectPair {
        Ref<SceneObject> FollowObject;
        Ref<FloatingIcon> Icon;

        static void Describe(Type<IconObjectPair>& type);
    };

    std::vector<Ref<SceneObject>> FloatingIcons;
    LayerMask Layer;  ///< What the line of sight can hit.
    Asset<Template> FloatingIconPrefab;
    Ref<SceneObject> FloatingIconUI;
    float followSmooth = 8;
    /// Metres from the player at which an icon appears, fades and goes.
    float distanceShow = 3;
    float distanceKeep = 4.5f;
    float distanceRemove = 6;

    std::vector<IconObjectPair> FloatingIconCache;
    bool IsVisibleGlobal = false;

    static void Describe(Type<FloatingIconManager>& type);

    void SetAllIconsVisible(bool state);
    void SetIconVisible(Ref<SceneObject> obj, bool state);
    void AddFloatingIcon(Ref<SceneObject> obj);
    /// Removes the object's icons, and with `destroy` the object too.
    void DestroySafely(Ref<SceneObject> obj, bool destroy);

    bool ContainsFloatingIcon(Ref<SceneObject> obj) const { return GetIcon(obj) != nullptr; }
    const IconObjectPair* GetIcon(Ref<SceneObject> obj) const;
    bool IsVisibleFrustum(Ref<SceneObject> obj) const;
    bool IsObjectVisibleByCamera(Ref<SceneObject> obj) const;
    Vec2 ScreenPositionOf(const SceneObject& obj) const;

private:
    void OnStart() override;
    void OnFrame() override;
    /// Returns whether the icon stays.
    bool UpdateIcon(const IconObjectPair& pair) const;
    FloatingIcon& MakeIcon();
    /// Hides it for the next object that needs one.
    void PutAway(FloatingIcon& icon);
    float DistanceTo(const SceneObject& obj) const { return Distance(obj.Position(), Player->Position()); }

    Ref<SceneObject> Player;
    Ref<Camera> Cam;
    /// Inactive, after those in use among the children of `FloatingIconUI` and in the same order, so that the icons in
    /// use stay in the order they were taken.
    std::vector<Ref<FloatingIcon>> spareIcons;
};
