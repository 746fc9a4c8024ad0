#pragma once

#include "game/prelude.h"

/// Destroys its object after a time, or as soon as it is switched off.
class DestroyAfter : public Component {
public:
    float destroyAfter = 10;  ///< Seconds.

    static void Describe(Type<DestroyAfter>& type);

private:
    void OnStart() override { Object().DestroyAfter(destroyAfter); }
    void OnDisable() override { Object().Destroy(); }
};

class DestroyAfterCall : public Component {
public:
    static void Describe(Type<DestroyAfterCall>& type);

    void DestroyObject(float after) { Object().DestroyAfter(after); }
};
