#pragma once

#include <string>

enum class SerializationPath {
    GamePath,
    GameDataPath,
    GameSavesPath,
    DocumentsGamePath,
    DocumentsDataPath,
    DocumentsSavesPath
};

namespace Vantor::Helpers {

class SerializationTool {
public:
    /// Ends with a slash. Empty for a value outside the enumeration.
    static std::string GetSerializationPath(SerializationPath path);
};

}  // namespace Vantor::Helpers
