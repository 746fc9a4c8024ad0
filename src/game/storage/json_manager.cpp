/*
 * Keeps a pending document, which Add fills, apart from a kept text, which writes and reads
 * replace. A write prints the pending document over the kept text, raises the event, encrypts if
 * there is a key and replaces the file. A read by name chooses the path, reads, decrypts and keeps
 * the text but leaves the pending document alone, so a later write puts that document in place of
 * the text read. The file work sits in static functions that get what they need as arguments,
 * which lets it run on the task pool.
 */
#include "game/storage/json_manager.h"

#include "engine/base/cipher.h"
#include "engine/base/text.h"
#include "engine/scene/pool_work.h"
#include "game/save/serialization_settings.h"

namespace Vantor::Json {
namespace {

constexpr std::string_view serializedNotice = "<color=green>[JsonManager] Json Serialized:</color> ";

}  // namespace

JsonManager::JsonManager(SerializationPath path, bool debug)
    : folderPath(SerializationTool::GetSerializationPath(path)), enableDebug(debug) {}

JsonManager::JsonManager(const SerializationSettings& settings, bool debug)
    : JsonManager(settings.SerializePath, debug) {
    // The constructor called above leaves encryption off, so only a manager made from settings can
    // have a key for its files.
    enableEncryption = settings.EncryptData;
    cipherKey = settings.EncryptionKey;
}

Result<> JsonManager::Add(std::string_view parent, const Document& values) {
    if (JObjectArray.Find(parent)) return Failure{fmt::format("the document already has \"{}\"", parent)};
    JObjectArray.Set(parent, values);
    return {};
}

void JsonManager::ClearArray() {
    JObjectArray = Document::Object();
    jsonString.clear();
}

Result<JsonManager::Document> JsonManager::Json(std::string_view json) {
    Result<Document> document = Document::Parse(json);
    if (document && !document->IsObject()) return Failure{"the document is not an object"};
    return document;
}

// Looks at the top level only: "a.b" is one name here, while JString splits it into two steps.
Result<bool> JsonManager::HasKey(std::string_view key) const {
    const Result<Document> document = Json();
    if (!document) return Failure{document.Reason()};
    return document->Find(key) != nullptr;
}

Result<std::string> JsonManager::JString(const std::string& path) const {
    const Result<Document> document = Json();
    if (!document) return Failure{document.Reason()};
    const Document* member = &*document;
    // With "player.health" and {"player": {"health": 5}}, the first step reaches the inner object
    // and the second reaches 5, which is returned as "5".
    for (const std::string_view key : Split(path, ".")) {
        member = member->Find(key);
        if (!member) return Failure{fmt::format("the document has no \"{}\"", path)};
    }
    return member->AsText() ? std::string(*member->AsText()) : JString(*member);
}

Result<> JsonManager::SerializeJsonData(std::string_view filename) {
    return WriteByName(filename, serializedNotice);
}

Result<> JsonManager::SerializeJsonData(SerializationPath path, std::string_view filename) {
    // Set before the write, so the new folder stays in force even if the write fails.
    folderPath = SerializationTool::GetSerializationPath(path);
    return WriteByName(filename, "<color=green>Game Saved: </color> ");
}

Result<> JsonManager::WriteByName(std::string_view filename, std::string_view notice) {
    // Runs before the name is checked: a refused filename still leaves the pending document as the
    // kept text.
    KeepPending();
    if (Result<> chosen = Choose(folderPath, filename); !chosen) return chosen;
    Result<> written = WriteText(fullPath, jsonString, Key());
    if (written && enableDebug) LogInfo("{}{}", notice, fullPath);
    return written;
}

Task<Result<>> JsonManager::SerializeJsonDataAsync(std::string_view file) {
    KeepPending();
    // The name is used as given: no folder or ".json" is added, and fullPath stays as it was.
    writingFile.assign(file);
    const Result<> written = co_await OnPool(&WriteText, writingFile, jsonString, Key());
    if (written && enableDebug) LogInfo("{}{}", serializedNotice, writingFile);
    co_return written;
}

Result<> JsonManager::DeserializeData(SerializationPath path, std::string_view filename) {
    // The folder serves this read alone; folderPath does not change.
    return ReadByName(SerializationTool::GetSerializationPath(path), filename);
}

Result<> JsonManager::ReadByName(std::string_view folder, std::string_view filename) {
    // Sets fullPath, which DeserializeJsonData then reads from.
    if (Result<> chosen = ChooseExisting(folder, filename); !chosen) return chosen;
    return Keep(DeserializeJsonData());
}

Task<Result<>> JsonManager::DeserializeDataAsync(std::string folder, std::string filename) {
    if (const Result<> chosen = ChooseExisting(folder, filename); !chosen) co_return chosen;
    co_return Keep(co_await DeserializeJsonDataAsync());
}

Task<Result<std::string>> JsonManager::DeserializeJsonDataAsync() const {
    co_return co_await OnPool(ReadText, fullPath, Key(), enableDebug);
}

Result<std::string> JsonManager::EncryptData(std::string_view raw) const {
    // Uses cipherKey whether or not encryption is switched on for files.
    return Encrypt(raw, cipherKey);
}

Result<std::string> JsonManager::DecryptData(std::string_view bytes) const {
    return Decrypt(bytes, cipherKey);
}

Result<> JsonManager::WriteText(const std::string& file, const std::string& text, const OptionalKey& key) {
    if (!key) return ReplaceFile(file, text);
    const Result<std::string> bytes = Encrypt(text, *key);
    // Returns before ReplaceFile, so a failed encryption leaves the file as it was.
    if (!bytes) return Failure{bytes.Reason()};
    return ReplaceFile(file, *bytes);
}

Result<std::string> JsonManager::ReadText(const Path& file, const OptionalKey& key, bool debug) {
    if (debug && !FileExists(file)) LogInfo("<color=red>File does not exist: </color> {}", file.string());
    Result<std::string> text = ReadFile(file);
    // Decryption comes first because the byte order mark is looked for in the plain text.
    if (text && key) text = Decrypt(*text, *key);
    if (text) text = std::string(WithoutByteOrderMark(*text));
    return text;
}

Result<> JsonManager::Choose(std::string_view folder, std::string_view filename) {
    if (!IsPlainFileName(filename)) return Failure{fmt::format("\"{}\" is not a file name", filename)};
    // "slot" becomes "slot.json" after the folder, while "slot.dat" keeps its ending.
    fullPath = fmt::format("{}{}{}", folder, filename, filename.find('.') == filename.npos ? ".json" : "");
    return {};
}

Result<> JsonManager::ChooseExisting(std::string_view folder, std::string_view filename) {
    // Returns for a refused name or a file that exists; only a good name without a file goes on to
    // the error.
    if (Result<> chosen = Choose(folder, filename); !chosen || FileExists(fullPath)) return chosen;
    const Failure missing{fmt::format("File ({}) does not exist!", fullPath)};
    LogError("{}", missing.reason);
    return missing;
}

Result<> JsonManager::Keep(Result<std::string> text) {
    // A failed read stops here, so the former text stays and no event is raised.
    if (!text) return Failure{text.Reason()};
    jsonString = std::move(*text);
    onJStringChanged();
    return {};
}

void JsonManager::KeepPending() {
    JObjectArray.PrintInto(jsonString, Document::Layout::Indented);
    onJStringChanged();
}

void JsonManager::KeepRoomToWrite(std::string_view file) {
    // Printing first lets the doubling below start from the text's present size.
    KeepPending();
    JObjectArray.KeepRoomToGrow();
    KeepRoomToDouble(jsonString);
    writingFile.assign(file);
    KeepRoomToDouble(writingFile);
    KeepRoomOnPool(&WriteText, writingFile, jsonString, Key());
}

}  // namespace Vantor::Json
