#pragma once

#include "engine/base/color.h"
#include "engine/render/overlay.h"
#include "engine/ui/ui_rect.h"

namespace engine {

struct ShownElement;

/// Base of what is drawn in a rectangle; an object has at most one.
class UiGraphic : public UiElement, public UiContent {
public:
    Color color;
    bool catchesPointer = true;  ///< Whatever its alpha. Off by default for text.

    static void Describe(Type<UiGraphic>& type);

    /// Moves the tint, which multiplies `color`, to `target` over real seconds, so also while the game is paused.
    /// Asking again for the same target leaves the running fade alone.
    void FadeTint(Color target, float seconds);
    Color Tint() const;

    virtual void Draw(Overlay& overlay, const ShownElement& element) = 0;

protected:
    Overlay::Style StyleFor(const ShownElement& element) const;
    /// Adds a box of the space that `toScreen` maps from. `uv` runs from the bottom left too.
    static void AddQuad(Overlay& overlay, const Overlay::Style& style, const Mat4& toScreen, UiBox box, UiBox uv);

private:
    Color tintFrom;
    Color tintTo;
    double fadeStart = 0;
    float fadeTime = 0;
};

}  // namespace engine
