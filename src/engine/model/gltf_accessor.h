#pragma once

#include <vector>

#include "engine/base/maths.h"

namespace tinygltf {
class Model;
}

/// Reading of a glTF file's typed arrays. Everything is checked against the file, and faults throw std::exception.
namespace engine::gltf {

/// All components of an accessor whose elements have `width` of them each.
std::vector<double> ReadNumbers(const tinygltf::Model& file, int accessor, int width);

/// The elements of an accessor as floats, vectors or matrices.
template <class T>
std::vector<T> Read(const tinygltf::Model& file, int accessor) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be float itself, one number wide.
    constexpr int width = sizeof(T) / sizeof(float);
    const std::vector<double> numbers = ReadNumbers(file, accessor, width);
    std::vector<T> elements(numbers.size() / width);
    std::copy(numbers.begin(), numbers.end(), reinterpret_cast<float*>(elements.data()));
    return elements;
}

}  // namespace engine::gltf
