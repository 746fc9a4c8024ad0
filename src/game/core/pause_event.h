#pragma once

/// Told of pausing and resuming in scenes where a pause stops time. Only components that are active when the game
/// manager starts are told.
class IPauseEvent {
public:
    virtual void OnPauseEvent(bool isPaused) = 0;

protected:
    ~IPauseEvent() = default;
};
