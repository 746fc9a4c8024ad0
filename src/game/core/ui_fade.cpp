/*
 * Steps a fade once a frame through rising, holding and falling, writes the alpha to the graphics
 * as it goes, and puts the faded object away when the fall ends. FadeInOut arms the steps with a
 * plan, which OnFrame then follows. A new fader is idle, and an idle one goes straight to Finish,
 * so FadeInOut has to be called before its first frame.
 */
#include "game/core/ui_fade.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"

namespace {

constexpr float invisible = 0.01f;

// The infinite stride of a speed of 0 passes the target in one frame; Rise and Fall then set the
// alpha to its end value.
float Stride(float speed) {
    return speed > 0 ? FrameTime() * speed : infinity;
}

}  // namespace

void SetGraphicsAlpha(const SceneObject& object, float alpha) {
    object.ForEachInChildren<UiGraphic>(Inactive::Include, [alpha](UiGraphic& graphic) { graphic.color.a = alpha; });
}

void UIFade::Describe(Type<UIFade>& type) {
    type.State("fadeOut", &UIFade::fadeOut);
    type.State("FadeObj", &UIFade::FadeObj);
    type.State("m_Alpha", &UIFade::m_Alpha);
    type.Operation("ImageTextAlpha", &UIFade::ImageTextAlpha);
    type.Operation("ResetGraphicsColor", &UIFade::ResetGraphicsColor);
}

UIFade& UIFade::CreateInstance(SceneObject& fadeObject, std::string name) {
    if (const Ref<UIFade> existing = FindUIFader(fadeObject)) return *existing;
    UIFade& fader = CreateObject(std::move(name)).Add<UIFade>();
    fader.FadeObj = fadeObject;
    return fader;
}

Ref<UIFade> UIFade::FindUIFader(const SceneObject& fadeObject) {
    for (const SceneObject* object : World::Get().Top().Children()) {
        const Ref<UIFade> fader = object->Find<UIFade>();
        if (fader && fader->FadeObj.Get() == &fadeObject) return fader;
    }
    return {};
}

void UIFade::FadeInOut(const Plan& newPlan) {
    FadeObj->SetActive(true);
    SetEnabled(true);
    plan = newPlan;
    step = Step::Rising;
    m_Alpha = 0;
    time = 0;
}

void UIFade::FadeInOut(Color startColor, const Plan& newPlan) {
    m_fadeColor = startColor;
    FadeInOut(newPlan);
}

void UIFade::ImageTextAlpha(float imageAlpha, float textAlpha) {
    m_imgAlpha = imageAlpha;
    m_txtAlpha = textAlpha;
}

void UIFade::ResetGraphicsColor(float alpha) const {
    SetGraphicsAlpha(*FadeObj, alpha);
}

void UIFade::OnFrame() {
    if (!FadeObj) return Object().Destroy();
    // One frame can end a step and begin the next. The events fire after the step has changed, so
    // a handler that calls FadeInOut sets it back to Rising, and this frame goes on to Apply
    // instead of Finish.
    if (step == Step::Rising) Rise();
    if (step == Step::Holding) Hold();
    if (step == Step::Falling) Fall();

    if (step == Step::Idle) {
        Finish();
    } else {
        Apply(*FadeObj);
    }
}

void UIFade::Rise() {
    m_Alpha += Stride(plan.fadeInSpeed);
    if (m_Alpha <= plan.fadeTo) return;
    m_Alpha = plan.fadeTo;
    step = Step::Holding;
    onFadeInEvent(this);
}

void UIFade::Hold() {
    time += FrameTime();
    if (plan.outAfter == FadeOutAfter::Time ? time > plan.fadeOutTime : fadeOut) step = Step::Falling;
}

void UIFade::Fall() {
    m_Alpha -= Stride(plan.fadeOutSpeed);
    if (m_Alpha > invisible) return;
    m_Alpha = 0;
    step = Step::Idle;
    onFadeOutEvent(this);
}

void UIFade::Apply(const SceneObject& object) const {
    if (const Ref<UiGraphic> graphic = object.Find<UiGraphic>()) graphic->color.a = AlphaOf(*graphic);
    if (plan.single) return;
    for (const SceneObject* child : object.Children()) {
        // An inactive child is skipped with its whole subtree and keeps its alpha.
        if (child->IsActiveSelf()) Apply(*child);
    }
}

float UIFade::AlphaOf(const UiGraphic& graphic) const {
    for (const FadeValue& fixed : fadeValues) {
        if (!plan.single && fixed.Obj.Get() == &graphic.Object()) return fixed.Value;
    }
    // The maximum caps the alpha and does not scale it: with an m_imgAlpha of 0.5, an image shows
    // 0.3 at an m_Alpha of 0.3, and 0.5 at 0.8.
    return GetAlpha(graphic.Find<UiImage>() ? m_imgAlpha : m_txtAlpha);
}

void UIFade::Finish() {
    if (plan.disableType == DisableTypeAfter::DisableAndStay) {
        FadeObj->SetActive(false);
        return SetEnabled(false);
    }
    // With FadeObj cleared, a fader that outlives this call destroys itself on its next frame.
    SceneObject& faded = *std::exchange(FadeObj, nullptr);
    if (plan.disableType == DisableTypeAfter::Disable) return faded.SetActive(false);
    faded.Destroy();
    if (plan.disableType == DisableTypeAfter::BothDestroy) Object().Destroy();
}
