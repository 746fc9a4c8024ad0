#pragma once

namespace engine {

struct BodySettings {
    float mass = 1;             ///< Kilograms.
    float drag = 0;             ///< Speed falls by this share of itself each second.
    float angularDrag = 0.05f;  ///< The same for spin.
    bool useGravity = true;
    bool freezeRotation = false;

    bool operator==(const BodySettings&) const = default;
};

}  // namespace engine
