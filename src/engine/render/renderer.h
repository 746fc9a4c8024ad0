#pragma once

#include <memory>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/render/quality.h"
#include "engine/render/roster.h"

namespace engine {

class Pipeline;

/// Draws each frame into the window, if one is open. Its components keep all their state without.
class Renderer : public Service<Renderer> {
public:
    Quality quality;
    /// One frame in so many is drawn. More than 1 is for scripts, which run faster than anyone could watch.
    int drawInterval = 1;
    /// While set, a frame whose overlay is the same as in the last picture is not drawn, for the caller vouches that
    /// nothing else on the screen moves.
    bool keepStillPicture = false;

    /// Registers the module's components and lets models be placed as templates. Throws DisplayError.
    Renderer();
    ~Renderer();

    /// Tells visibility listeners what has changed, and draws. Says whether it drew a picture.
    bool DrawFrame();

    /// Saves this frame as a PNG when it is drawn, on the task pool. Failure, or having no window, is logged.
    void SaveScreenshot(Path file);
    /// Draws the picture again as things stand and returns it. Fails without a window.
    Result<Bitmap> Capture();
    /// How many draw calls the last picture took.
    int DrawCalls() const { return drawCalls; }

private:
    void TellVisibilityListeners();
    void WriteScreenshots();
    void Draw();
    void Present();

    Roster roster;
    Overlay overlay;
    Overlay::Shapes presentedOverlay;
    std::unique_ptr<Pipeline> pipeline;
    std::vector<Path> screenshots;
    int drawCalls = 0;
};

}  // namespace engine
