#pragma once

#include "engine/base/files.h"
#include "engine/scene/type.h"
#include "game/core/serialization_tool.h"
#include "game/prelude.h"

struct SerializationSettings;

namespace Vantor::Json {

/// Builds a JSON document and writes it to a file, plain or encrypted, or reads one and keeps its text. A write
/// replaces the file whole or not at all. The awaitable forms do their file work on the task pool; the manager itself,
/// its event included, stays on the main thread.
class JsonManager {
public:
    using Document = engine::Json;

    /// Raised when a write or a successful read replaces the kept text.
    Event onJStringChanged;

    JsonManager(SerializationPath path, bool debug);
    JsonManager(const SerializationSettings& settings, bool debug);

    /// Adds a top-level member to the pending document, in the room of the document before; fails when it is already
    /// there.
    Result<> Add(std::string_view parent, const Document& values);
    /// Empties the pending document and the kept text.
    void ClearArray();
    /// Makes the pending document the kept text, without writing it.
    void KeepPending();
    /// The same, and keeps room for the document and its text to grow to twice their size and to be written on the
    /// task pool to a file named as long as twice `file`, so that such a write takes no memory.
    void KeepRoomToWrite(std::string_view file);
    std::string SerializedJsonOut() const { return JString(JObjectArray); }

    const std::string& JsonOut() const { return jsonString; }
    bool IsDeserialized() const { return !jsonString.empty(); }
    const std::string& GetCurrentPath() const { return folderPath; }

    /// These parse the text anew each time, and fail unless it holds an object.
    Result<Document> Json() const { return Json(jsonString); }
    static Result<Document> Json(std::string_view json);
    Result<bool> HasKey(std::string_view key) const;
    /// The member at keys joined by ".": a text as it stands, anything else as JSON.
    Result<std::string> JString(const std::string& path) const;
    static std::string JString(const Document& value) { return value.Print(Document::Layout::Indented); }

    template <class T>
    Result<T> Json() const {
        return Json<T>(jsonString);
    }

    template <class T>
    static Result<T> Json(std::string_view json) try {
        const Result<Document> document = Json(json);
        if (!document) return Failure{document.Reason()};
        return Read<T>(Source(*document, "the document"));
    } catch (const ContentError& error) {
        return Failure{error.what()};
    }

    /// A `filename` without a dot gets ".json"; one that would leave the folder is refused.
    Result<> SerializeJsonData(std::string_view filename);
    /// The folder of `path` becomes the manager's own.
    Result<> SerializeJsonData(SerializationPath path, std::string_view filename);
    /// Writes on the task pool; the file's name is copied into a text of the manager's own, which keeps its room.
    Task<Result<>> SerializeJsonDataAsync(std::string_view file);

    Result<> DeserializeData(std::string_view filename) { return ReadByName(folderPath, filename); }
    Result<> DeserializeData(SerializationPath path, std::string_view filename);
    Task<Result<>> DeserializeDataAsync(std::string filename) {
        return DeserializeDataAsync(folderPath, std::move(filename));
    }
    Task<Result<>> DeserializeDataAsync(std::string folder, std::string filename);

    /// The text of the file last read or written by name.
    Result<std::string> DeserializeJsonData() const { return ReadText(fullPath, Key(), enableDebug); }
    Task<Result<std::string>> DeserializeJsonDataAsync() const;

    Result<std::string> EncryptData(std::string_view raw) const;
    Result<std::string> DecryptData(std::string_view bytes) const;

private:
    using OptionalKey = std::optional<std::string>;

    static Result<> WriteText(const std::string& file, const std::string& text, const OptionalKey& key);
    static Result<std::string> ReadText(const Path& file, const OptionalKey& key, bool debug);

    OptionalKey Key() const { return enableEncryption ? OptionalKey(cipherKey) : std::nullopt; }
    Result<> Choose(std::string_view folder, std::string_view filename);
    Result<> ChooseExisting(std::string_view folder, std::string_view filename);
    Result<> WriteByName(std::string_view filename, std::string_view notice);
    Result<> ReadByName(std::string_view folder, std::string_view filename);
    Result<> Keep(Result<std::string> text);

    Document JObjectArray = Document::Object();
    std::string folderPath;  ///< Ends with a slash.
    std::string fullPath;
    bool enableDebug = false;
    bool enableEncryption = false;
    std::string jsonString;
    std::string writingFile;
    std::string cipherKey;
};

}  // namespace Vantor::Json
