// A binding file as the player's disk may hold it, read for either kind of device. What reads well is written and
// must read again.
#include <cstdlib>

#include "game/input/binding_file.h"

using Vantor::CrossPlatform::Input::BindingFile;
using SchemeType = CrossPlatformControlScheme::SchemeType;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    for (const SchemeType wanted : {SchemeType::Keyboard, SchemeType::Gamepad}) {
        const engine::Result<BindingFile> file = BindingFile::FromXml(text, wanted);
        if (!file) continue;
        const engine::Result<std::string> written = file->ToXml();
        if (written && !BindingFile::FromXml(*written, wanted)) std::abort();
    }
    return 0;
}
