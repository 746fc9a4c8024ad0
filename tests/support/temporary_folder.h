/*
 * Gives a test or a run a folder of its own, which lasts as long as the object does.
 */
#pragma once

#include <cstdlib>
#include <string>

#include "engine/base/files.h"

/// An empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the name it chose over the X's, so the string must be modifiable.
        std::string pattern = std::filesystem::temp_directory_path() / "duskard-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the folder while the first object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Returns the file's full path.
    engine::Path Write(const engine::Path& name, std::string_view content) const {
        if (const auto written = engine::ReplaceFile(path / name, content); !written) {
            throw std::runtime_error(written.Reason());
        }
        return path / name;
    }

    engine::Path path;
};
