/*
 * Moves a level in routines that wait a frame between steps: RiseAndFall lifts it, holds it and
 * hands over to Fall. The level is a reference to the fader's own member, either the colour's
 * alpha or m_Alpha, so both kinds of fade share this code.
 */
#include "game/core/ui_fader.h"

namespace {

constexpr float nearlyClear = 0.1f;

}  // namespace

Routine UIFader::StartFadeIO(Color startColor, Plan plan) {
    m_fadeColor = startColor;
    co_await RiseAndFall(m_fadeColor.a, plan);
}

Routine UIFader::StartFadeIO(Plan plan) {
    return RiseAndFall(m_Alpha, plan);
}

Routine UIFader::StartFadeOut(Color startColor, float fadeOutSpeed) {
    m_fadeColor = startColor;
    m_fadeSpeed = fadeOutSpeed;
    co_await Fall(m_fadeColor.a);
}

Routine UIFader::StartFadeOut(float startAlpha, float fadeOutSpeed) {
    m_Alpha = startAlpha;
    m_fadeSpeed = fadeOutSpeed;
    co_await Fall(m_Alpha);
}

float UIFader::Stride() const {
    return m_fadeSpeed > 0 ? physicsStep * m_fadeSpeed : infinity;
}

Routine UIFader::RiseAndFall(float& level, Plan plan) {
    // Clearing fadeOut makes a Bool hold wait for a request made after this fade began.
    fadeCompleted = fadedIn = fadeOut = false;
    m_fadeSpeed = plan.fadeInSpeed;
    level = 0;
    while (level < plan.fadeInMax) {
        level = std::min(level + Stride(), plan.fadeInMax);
        co_await NextFrame{};
    }

    fadedIn = true;
    m_fadeSpeed = plan.fadeOutSpeed;
    if (plan.outAfter == FadeOutAfter::Time) {
        co_await RealSeconds{plan.fadeOutTime};
    } else {
        co_await Until([this] { return fadeOut; });
    }
    co_await Fall(level);
}

Routine UIFader::Fall(float& level) {
    fadeCompleted = false;
    fadedIn = true;
    // A level below nearlyClear skips the loop and drops to 0: 0.09 goes at once, while 0.1 still
    // takes a step.
    while (level >= nearlyClear) {
        level = std::max(level - Stride(), 0.f);
        co_await NextFrame{};
    }
    level = 0;
    // The owner gets a frame to show the last level, and another to see the flag.
    co_await NextFrame{};
    fadeCompleted = true;
    co_await NextFrame{};
}
