#pragma once

#include "game/prelude.h"

/// A pickup that heals on the spot. It stays where it is while the player's health is full.
class Heal : public Component {
public:
    float HealAmout = 0;
    Asset<AudioClip> HealSound;

    static void Describe(Type<Heal>& type);

    void UseObject();
};
