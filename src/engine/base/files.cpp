/*
 * Reads, replaces and removes files through POSIX calls and turns a failed call's error code into
 * a reason. Replacing writes a temporary file in the target's folder, syncs it, renames it over
 * the target and then syncs the folder. The first replacement in a folder also clears old
 * temporaries there; the set of folders already swept, behind its mutex, is the state that calls
 * share.
 */
#include "engine/base/files.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Owns one descriptor and closes it at the end of the scope, early returns included. A copy would
// close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (IsOpen()) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }

    const int number;
};

// The default argument is evaluated at the call, so `errno` is read before the formatting can
// change it. Nothing that may set `errno` should come between the failure and this call.
Failure Cannot(std::string_view verb, const Path& file, std::error_code error = {errno, std::generic_category()}) {
    return {fmt::format("cannot {} {}: {}", verb, file.string(), error.message())};
}

// `write` may take less than it is given: if 4 of 10 bytes go out, the next round offers the other
// 6. After a failure `errno` still holds the cause for the caller.
bool WriteAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.number, content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(written);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// The name of a write's temporary file, before mkostemp's six letters. It shares nothing with the file's, so one left
/// by a crash is never mistaken for it.
constexpr std::string_view temporaryPrefix = ".writing-";
constexpr size_t temporaryLength = temporaryPrefix.size() + 6;
/// Longer than any write takes, so that a temporary file this old was left by one that was cut short, as by a kill.
constexpr time_t staleAfterSeconds = 60;

/// Once a run for each folder, since a write should take no memory.
void RemoveStaleTemporaries(const Path& folder) {
    static std::mutex guard;
    static std::set<std::string> swept;
    {
        // Held for the lookup alone, so that listing one folder does not hold up writes to
        // another. The folder is marked before it is opened, so a failed listing is not tried
        // again.
        const std::lock_guard lock(guard);
        if (!swept.insert(folder.native()).second) return;
    }
    DIR* const listing = opendir(folder.c_str());
    if (!listing) return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.size() != temporaryLength || !name.starts_with(temporaryPrefix)) continue;
        struct stat status {};
        // A younger file may belong to a write still going on: an age of 60 seconds is kept, 61 is
        // removed. A symbolic link is judged as itself and so passed over.
        if (fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            now - status.st_mtime > staleAfterSeconds)
            unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
}

// A relative or empty variable counts as unset. Without `HOME` the result is relative to the
// working folder, as in "./Documents".
Path DesktopFolder(const char* variable, const char* underHome) {
    if (const char* chosen = std::getenv(variable); chosen && *chosen == '/') return chosen;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / underHome;
}

}  // namespace

Result<std::string> ReadFile(const Path& file) {
    return ReadFile(file, std::numeric_limits<size_t>::max());
}

Result<std::string> ReadFile(const Path& file, size_t largest) {
    const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.IsOpen()) return Cannot("read", file);
    const auto tooLarge = [&] {
        return Failure{fmt::format("cannot read {}: it is larger than {} bytes", file.string(), largest)};
    };
    struct stat status {};
    // Refuses by the reported size before anything is read; if `fstat` fails, the check in the
    // loop still keeps the limit.
    if (fstat(source.number, &status) == 0 && static_cast<uintmax_t>(status.st_size) > largest) return tooLarge();
    std::string content;
    char buffer[1 << 16];
    while (const ssize_t count = read(source.number, buffer, sizeof buffer)) {
        if (count > 0) {
            content.append(buffer, count);
            // It may grow while it is read.
            if (content.size() > largest) return tooLarge();
        } else if (errno != EINTR) {
            return Cannot("read", file);
        }
    }
    return content;
}

Result<> ReplaceFile(const Path& file, std::string_view content) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Cannot("write", file, error);

    RemoveStaleTemporaries(folder);
    // It lies in the target's folder because `rename` cannot cross file systems. `mkostemp` puts
    // the name it chose in place of the X's.
    std::string temporary = folder / fmt::format("{}XXXXXX", temporaryPrefix);
    const Descriptor target(mkostemp(temporary.data(), O_CLOEXEC));
    if (!target.IsOpen()) return Cannot("write", file);
    // The content must reach the disk before the name points to it, or a crash could leave the
    // file cut short.
    if (!WriteAll(target, content) || fsync(target.number) != 0 || rename(temporary.c_str(), file.c_str()) != 0) {
        // Made before `unlink`, which may overwrite `errno`.
        Failure failure = Cannot("write", file);
        unlink(temporary.c_str());
        return failure;
    }

    // Some file systems cannot sync a folder, and say so with EINVAL.
    const Descriptor listing(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // By now the new content is in place; this failure says that the renaming may not outlast a
    // power cut.
    if (!listing.IsOpen() || (fsync(listing.number) != 0 && errno != EINVAL)) return Cannot("sync", file);
    return {};
}

bool FileExists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

Result<> RemoveFile(const Path& file) {
    if (FileExists(file) && unlink(file.c_str()) != 0) return Cannot("remove", file);
    return {};
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because the literal holds a zero character, where its text would
    // otherwise end.
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == name.npos;
}

Folders::Folders(const Path& home)
    : persistent(home.empty() ? DesktopFolder("XDG_DATA_HOME", ".local/share") / "duskard" : home / "persistent"),
      data(home.empty() ? DesktopFolder("XDG_CONFIG_HOME", ".config") / "duskard" : home / "data"),
      documents(home.empty() ? DesktopFolder("XDG_DOCUMENTS_DIR", "Documents") : home / "documents") {}

}  // namespace engine
