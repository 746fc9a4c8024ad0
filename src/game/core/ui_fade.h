#pragma once

#include "game/prelude.h"

namespace engine {
class UiGraphic;
}

/// Fades the graphics of one object in, holds them, fades them out and then puts the object away, all on scaled time.
/// It sits on an object of its own, which it destroys once it has nothing left to fade, unless it is to stay for the
/// next fade of the same object.
class UIFade : public Component {
public:
    enum class FadeOutAfter { Bool, Time };
    /// `DisableAndStay` deactivates the object and keeps the fader, switched off, for its next fade.
    enum class DisableTypeAfter { Disable, Destroy, BothDestroy, DisableAndStay };

    /// A graphic held at one alpha throughout the fade.
    struct FadeValue {
        Ref<SceneObject> Obj;
        float Value = 0;
    };

    /// Speeds are alpha a second; one of 0 finishes at once.
    struct Plan {
        float fadeTo = 1;
        float fadeInSpeed = 0;
        float fadeOutSpeed = 0;
        float fadeOutTime = 0;  ///< Seconds of a timed hold.
        bool single = false;    ///< Leave the object's descendants alone.
        DisableTypeAfter disableType = DisableTypeAfter::Disable;
        FadeOutAfter outAfter = FadeOutAfter::Time;
    };

    using ActionDelegate = Signal<Ref<UIFade>>;

    bool fadeOut = false;  ///< Ends a `Bool` hold. A new fade leaves it as it is.
    ActionDelegate onFadeInEvent, onFadeOutEvent;
    std::vector<FadeValue> fadeValues;

    static void Describe(Type<UIFade>& type);

    /// The object's fader, made under that name if it has none.
    static UIFade& CreateInstance(SceneObject& fadeObject, std::string name);
    static Ref<UIFade> FindUIFader(const SceneObject& fadeObject);

    /// Activates the object and starts from nothing.
    void FadeInOut(const Plan& newPlan);
    /// The same, while `GetColor` follows the fade.
    void FadeInOut(Color startColor, const Plan& newPlan);
    /// The highest alphas that images and other graphics reach.
    void ImageTextAlpha(float imageAlpha, float textAlpha);
    void SetFadeValues(std::vector<FadeValue> values) { fadeValues = std::move(values); }
    void ResetGraphicsColor(float alpha) const;
    float GetAlpha() const { return m_Alpha; }
    float GetAlpha(float max) const { return std::min(m_Alpha, max); }
    Color GetColor() const { return m_fadeColor.WithAlpha(m_Alpha); }

private:
    enum class Step { Idle, Rising, Holding, Falling };

    void OnFrame() override;
    void Rise();
    void Hold();
    void Fall();
    void Apply(const SceneObject& object) const;
    float AlphaOf(const UiGraphic& graphic) const;
    void Finish();

    Ref<SceneObject> FadeObj;
    Plan plan;
    Step step = Step::Idle;
    Color m_fadeColor;
    float m_Alpha = 0;
    float m_imgAlpha = 1;
    float m_txtAlpha = 1;
    float time = 0;  ///< Seconds held so far.
};

/// Sets the alpha of every graphic on the object and under it, active or not.
void SetGraphicsAlpha(const SceneObject& object, float alpha);
