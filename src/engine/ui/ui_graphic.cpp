/*
 * Works out a graphic's tint on demand from two colours and a start time, so that a fade needs no
 * update each frame, and turns boxes into overlay quads for drawing.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/scene/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/draw_order.h"

namespace engine {

void UiGraphic::Describe(Type<UiGraphic>& type) {
    type.Field("color", &UiGraphic::color);
    type.Field("catchesPointer", &UiGraphic::catchesPointer);
    type.Operation("Tint", &UiGraphic::Tint);
}

void UiGraphic::FadeTint(Color target, float seconds) {
    // Restarting towards the same target would stretch the fade each time it is asked for. A time
    // of zero always goes through.
    if (target == tintTo && seconds > 0) return;
    // Must come before the other fields change, as Tint() is computed from them.
    tintFrom = Tint();
    tintTo = target;
    fadeStart = Clock::Get().realTime;
    fadeTime = seconds;
}

Color UiGraphic::Tint() const {
    return Lerp(tintFrom, tintTo, FractionOf(static_cast<float>(Clock::Get().realTime - fadeStart), fadeTime));
}

Overlay::Style UiGraphic::StyleFor(const ShownElement& element) const {
    const Color tinted = color * Tint();
    // Clamped before the element's alpha is applied: a tinted alpha of 2 at element alpha 0.5
    // gives 0.5, not 1.
    return {.color = tinted.WithAlpha(Clamp01(tinted.a) * element.alpha),
            .clip = Overlay::Area{element.clip.min, element.clip.max}};
}

void UiGraphic::AddQuad(Overlay& overlay, const Overlay::Style& style, const Mat4& toScreen, UiBox box, UiBox uv) {
    if (box.IsEmpty()) return;
    const auto corner = [&](Vec2 fractions) {
        return Overlay::Corner{Vec2(toScreen * Vec4(box.At(fractions), 0, 1)), uv.At(fractions)};
    };
    const Overlay::Corner corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    overlay.Add(corners, style);
}

}  // namespace engine
