/*
 * Defines five C library functions anew for the test program and makes one chosen call among them
 * fail. A `FailingCall` fills in the plan and arms it, and each replacement asks `ShouldFail`
 * before it calls the real function. There is a single plan for the whole process, so two of these
 * objects must not overlap: the later one overwrites the plan, and the end of either disarms both.
 */
#include "support/failing_calls.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

// These stand in for the C library's own functions throughout the test program, and pass every call on to them
// unless a `FailingCall` wants it to fail.

namespace {

struct Plan {
    std::string name;
    std::string folder;
    int callsLeft = 0;
    bool failed = false;
};

std::atomic<bool> armed = false;
std::mutex guard;
Plan plan;

std::string FileOf(int descriptor) {
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    // readlink adds no terminating zero, so the text is cut by the length returned. A failure
    // gives an empty path.
    const ssize_t length = readlink(link, target, sizeof target);
    return length > 0 ? std::string(target, length) : "";
}

template <class File>
bool ShouldFail(const char* name, const File& file) {
    // Checked without the lock, so ordinary calls stay cheap. The flag has its value before any
    // code runs, so calls during start-up never reach the plan.
    if (!armed) return false;
    const std::lock_guard lock(guard);
    if (plan.failed || plan.name != name) return false;
    std::string path;
    if constexpr (std::is_same_v<File, int>) {
        path = FileOf(file);
    } else {
        path = file;
    }
    // Only calls that match in name and folder are counted. With nth = 2, two of them pass while
    // the count goes from 2 to 0, and the third fails.
    if (!path.starts_with(plan.folder) || plan.callsLeft-- > 0) return false;
    plan.failed = true;
    errno = EIO;
    return true;
}

template <class Function>
Function* Next(Function*, const char* name) {
    // RTLD_NEXT skips the definition in this program; an ordinary lookup could find the
    // replacement again and recurse without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

FailingCall::FailingCall(std::string name, const engine::Path& folder, int nth) {
    const std::lock_guard lock(guard);
    // The links under /proc show resolved paths, so the folder has to be resolved too or
    // descriptors would never match it.
    plan = {std::move(name), std::filesystem::weakly_canonical(folder), nth};
    armed = true;
}

FailingCall::~FailingCall() {
    armed = false;
}

bool FailingCall::Failed() const {
    const std::lock_guard lock(guard);
    return plan.failed;
}

extern "C" int mkostemp(char* pattern, int flags) {
    static auto* const next = Next(mkostemp, "mkostemp");
    return ShouldFail("mkostemp", std::string(pattern)) ? -1 : next(pattern, flags);
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t size) {
    static auto* const next = Next(write, "write");
    return ShouldFail("write", descriptor) ? -1 : next(descriptor, bytes, size);
}

extern "C" int fsync(int descriptor) {
    static auto* const next = Next(fsync, "fsync");
    return ShouldFail("fsync", descriptor) ? -1 : next(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
    static auto* const next = Next(rename, "rename");
    // The destination decides whether the call counts, not the file being moved.
    return ShouldFail("rename", std::string(to)) ? -1 : next(from, to);
}

/// A file that another program deletes just as it is opened for reading.
extern "C" int open(const char* path, int flags, ...) {
    static auto* const next = Next(open, "open");
    // The flags are tested first, so that opening for writing or opening a folder doesn't use up
    // the count.
    if ((flags & O_ACCMODE) == O_RDONLY && !(flags & O_DIRECTORY) && ShouldFail("open", std::string(path))) {
        unlink(path);
        // Set after unlink, which may change errno itself, and in place of the EIO left by
        // `ShouldFail`.
        errno = ENOENT;
        return -1;
    }
    va_list rest;
    va_start(rest, flags);
    // Callers pass a mode only with these flags, and reading one that isn't there is undefined.
    // O_TMPFILE shares a bit with O_DIRECTORY, so all its bits are compared.
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return next(path, flags, mode);
}
