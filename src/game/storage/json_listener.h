#pragma once

/// Told when the scene's `JsonHandler` has read or written its file. Only components that are active when the handler
/// is created are told.
class IJsonListener {
public:
    virtual void OnJsonChanged() = 0;

protected:
    ~IJsonListener() = default;
};
