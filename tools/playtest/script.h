#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace playtest {

/// The script itself is wrong: exit code 2.
struct BadScript : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game did not do what the script expects: exit code 1.
struct Unmet : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One command. Its accessors throw `BadScript`.
struct Line {
    std::string place;  ///< "file:number".
    std::string text;
    std::string command;
    std::vector<std::string> arguments;

    float Number(size_t index) const;
    /// Not negative; `fallback` when the line ends before it.
    float Duration(size_t index, float fallback = 0) const;
    engine::Json Value(size_t index) const;
    /// A path or probe, which is in double quotes when it has blanks.
    std::string Name(size_t index) const;
};

/// With its includes in place, each found beside the file that names it.
std::vector<Line> ReadScript(const engine::Path& file);

}  // namespace playtest
