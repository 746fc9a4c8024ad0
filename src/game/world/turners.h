#pragma once

#include "game/player/timekeeper.h"
#include "game/prelude.h"

/// Turns an interface element clockwise, also while the game is paused.
class Spinner : public Component {
public:
    float RotateSpeed = 0;  ///< Degrees a second.
    bool isSpinning = true;

    static void Describe(Type<Spinner>& type);

private:
    void OnFrame() override;

    Timekeeper timekeeper;
};

/// Turns its object about one of its own axes, also while the game is paused.
class Rotator : public Component {
public:
    enum class axis { X, Y, Z };

    axis rotateAxis = axis::X;
    float rotateSpeed = 0;  ///< Degrees a second.
    bool inverse = false;

    static void Describe(Type<Rotator>& type);

private:
    void OnFrame() override;

    Timekeeper timekeeper;
};
