#pragma once

#include "game/prelude.h"

/// A fade level for its owner to show. It moves by one physics step a frame and holds in real time, so it goes on while
/// the game is paused. The owner starts the routines, and must keep the fader in place for as long as they run.
class UIFader {
public:
    enum class FadeOutAfter { Bool, Time };

    /// A speed of 0 finishes at once.
    struct Plan {
        float fadeInSpeed = 0;
        float fadeInMax = 1;
        float fadeOutSpeed = 2.5f;
        float fadeOutTime = 3;  ///< Real seconds of a timed hold.
        FadeOutAfter outAfter = FadeOutAfter::Time;
    };

    bool fadeCompleted = false;
    bool fadedIn = false;  ///< From the end of the rise until the next fade starts.
    bool fadeOut = false;  ///< Ends a `Bool` hold.

    /// In from nothing, hold, and out again. The forms with a colour move `GetFadeColor`, the others `GetFadeAlpha`.
    Routine StartFadeIO(Color startColor, Plan plan);
    Routine StartFadeIO(Plan plan);
    Routine StartFadeOut(Color startColor, float fadeOutSpeed);
    Routine StartFadeOut(float startAlpha, float fadeOutSpeed);

    void SetColor(Color color) { m_fadeColor = color; }
    /// Also of a running fade.
    void SetFadeSpeed(float speed) { m_fadeSpeed = speed; }
    Color GetFadeColor() const { return m_fadeColor; }
    float GetFadeAlpha() const { return m_Alpha; }

private:
    Routine RiseAndFall(float& level, Plan plan);
    Routine Fall(float& level);
    float Stride() const;

    Color m_fadeColor{1, 1, 1, 0};
    float m_Alpha = 0;
    float m_fadeSpeed = 0;
};
