/*
 * Adds `shot`, which writes the rendered picture to the named file.
 */
#include "engine/render/renderer.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;

void Shot(Session&, const Line& line) {
    const Result<Bitmap> picture = Renderer::Get().Capture();
    // Having no picture to capture counts as a fault of the script, while a failed write is
    // `Unmet`.
    if (!picture) throw BadScript(picture.Reason() + "; run with --window");
    if (const Result<> written = picture->Write(line.arguments[0]); !written) throw Unmet(written.Reason());
}

}  // namespace

void AddPictureCommands(Commands& commands) {
    commands["shot"] = {"FILE.png", Shot};
}

}  // namespace playtest
