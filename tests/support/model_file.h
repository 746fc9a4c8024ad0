#pragma once

#include <string>

/// The bytes of a small glTF model. In glTF's space, under a root "Rig" at the origin:
/// - "Plate" at x = 2 holds a triangle (0, 0, 0), (1, 0, 0), (0, 1, 0) that faces +z, with the material "plate";
/// - "Skin" holds the same triangle, bound wholly to "Bone", which stands at x = 1;
/// - the clip "Swing" takes "Bone" from x = 1 to x = 3 in two seconds, and turns it by 90 degrees about +y.
/// The first `from` in its JSON is replaced by `to`, to damage it.
std::string ModelFile(const std::string& from = {}, const std::string& to = {});
