#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/service.h"

namespace engine {

using Path = std::filesystem::path;

/// A failure's reason names the file. Safe on any thread.
Result<std::string> ReadFile(const Path& file);
/// The same, for a file of the player's that may be damaged or hostile: one larger than `largest` bytes, which none
/// of its kind reaches, is refused unread.
Result<std::string> ReadFile(const Path& file, size_t largest);

/// The one way to write a file: whatever happens, it holds all of the old content or all of the new.
/// Missing folders are made. A failure's reason names the file. Safe on any thread.
Result<> ReplaceFile(const Path& file, std::string_view content);

/// False also when it cannot be told, as in a folder that may not be read.
bool FileExists(const Path& file);
/// Succeeds when there is no such file.
Result<> RemoveFile(const Path& file);

/// Whether `name` can only mean an entry of the folder that it is joined to.
bool IsPlainFileName(std::string_view name);

/// Where the player's files live. They need not exist yet.
class Folders : public Service<Folders> {
public:
    /// Puts all of them under `home`, or, when that is empty, where the desktop expects them.
    explicit Folders(const Path& home);

    const Path persistent;
    const Path data;
    const Path documents;
};

}  // namespace engine
