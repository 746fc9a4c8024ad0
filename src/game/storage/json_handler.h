#pragma once

#include "game/storage/json_manager.h"

class IJsonListener;

/// Holds one named JSON file, the options, and tells the scene's listeners when its content changes.
class JsonHandler : public Component {
public:
    using Document = engine::Json;

    std::string JsonFilename = "file.json";
    SerializationPath FilePath = SerializationPath::GameDataPath;
    bool debugMode = false;
    bool enableSaveSpinner = true;  ///< A write shows the save toast of a game manager on the same object.

    static void Describe(Type<JsonHandler>& type);

    Result<> SerializeJsonData();
    Task<Result<>> SerializeJsonDataAsync();
    Result<> DeserializeData() { return jsonManager->DeserializeData(JsonFilename); }
    Task<Result<>> DeserializeDataAsync() { return jsonManager->DeserializeDataAsync(JsonFilename); }

    bool FileExist() const { return FileExists(File()); }
    Result<> DeleteFile() const { return RemoveFile(File()); }
    const std::string& GetCurrentPath() const { return jsonManager->GetCurrentPath(); }

    void ClearArray() { jsonManager->ClearArray(); }
    void KeepPending() { jsonManager->KeepPending(); }
    Result<> Add(std::string_view parent, const Document& values) { return jsonManager->Add(parent, values); }
    const std::string& JsonOut() const { return jsonManager->JsonOut(); }
    std::string SerializedJsonOut() const { return jsonManager->SerializedJsonOut(); }
    Result<std::string> JString(const std::string& path) const { return jsonManager->JString(path); }
    Result<bool> HasKey(std::string_view key) const { return jsonManager->HasKey(key); }

    /// Of the kept text, or of one that is given.
    Result<Document> Json(auto... json) const { return jsonManager->Json(json...); }

    template <class T>
    Result<T> Json(auto... json) const {
        return jsonManager->template Json<T>(json...);
    }

private:
    void MakeManager() { jsonManager.emplace(FilePath, debugMode); }
    void OnCreate() override;
    void JsonStringChanged();
    void ShowToast() const;
    Path File() const { return GetCurrentPath() + JsonFilename; }

    std::optional<Vantor::Json::JsonManager> jsonManager;
    std::vector<Ref<IJsonListener>> jsonListeners;
};
