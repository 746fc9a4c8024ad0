#pragma once

namespace engine {

/// Something that is up or down, as one frame sees it. Changes are shown one a frame, so a tap that begins and ends
/// between two frames is still held for one of them.
class Button {
public:
    bool Held() const { return held; }
    bool WentDown() const { return held && !heldBefore; }
    bool WentUp() const { return !held && heldBefore; }

    /// The state last reported, which the frames may not have reached yet.
    bool Latest() const { return held != (waitingChanges % 2 == 1); }

    void Set(bool down) {
        if (down != Latest()) waitingChanges += waitingChanges < maxWaitingChanges ? 1 : -1;
    }

    void BeginFrame() {
        heldBefore = held;
        if (waitingChanges == 0) return;
        held = !held;
        --waitingChanges;
    }

private:
    /// Taps beyond this are dropped, or hammering a key through a long frame would play out afterwards.
    static constexpr int maxWaitingChanges = 4;

    bool held = false;
    bool heldBefore = false;
    int waitingChanges = 0;
};

}  // namespace engine
