#pragma once

#include "game/prelude.h"

/// Gives the mark on its object one of several looks.
class BulletHole : public Component {
public:
    std::vector<Asset<Material>> BulletHoles;

    static void Describe(Type<BulletHole>& type);

private:
    void OnStart() override;
};
