/*
 * Turns a kind of storage place into a folder path, built on the two base folders that Tools
 * supplies. It only puts the text together and does not create the folder.
 */
#include "game/core/serialization_tool.h"

#include "game/core/tools.h"

namespace Vantor::Helpers {

std::string SerializationTool::GetSerializationPath(SerializationPath path) {
    // The root form comes without a final slash, so one is added; the documents path already ends
    // in one.
    std::string game = Tools::GetFolderPath(FilePath::GameDataPath, true) + "/";
    std::string documents = Tools::GetFolderPath(FilePath::DocumentsPath);
    switch (path) {
        case SerializationPath::GamePath: return game;
        case SerializationPath::GameDataPath: return game + "Data/";
        // Saves lie inside Data here, but beside it under the documents folder.
        case SerializationPath::GameSavesPath: return game + "Data/SavedGame/";
        case SerializationPath::DocumentsGamePath: return documents;
        case SerializationPath::DocumentsDataPath: return documents + "Data/";
        case SerializationPath::DocumentsSavesPath: return documents + "SavedGame/";
    }
    return {};
}

}  // namespace Vantor::Helpers
