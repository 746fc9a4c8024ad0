#pragma once

#include <string>

#include "engine/base/files.h"

/// While it lives, the `nth` call (counted from 0) of the system function `name`, one of mkostemp, write, fsync and
/// rename, on a file in or under `folder`, fails on whatever thread makes it, as a full disk or a failing device would
/// make it fail. With `name` open, the `nth` opening of such a file for reading finds it deleted by someone else, and
/// it is.
class FailingCall {
public:
    FailingCall(std::string name, const engine::Path& folder, int nth = 0);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    /// Whether the call has been made, and failed.
    bool Failed() const;
};
