/*
 * Keeps configuration sections in a shared in-memory dictionary and mirrors it to a text file.
 * SetFilename picks the file and merges its entries in through ReadFromConfig. Lookups then touch
 * only memory, while a change updates memory first and then rewrites the whole file from Print.
 * Serialize writes on the task pool, and the removals write on the calling thread after the pool
 * is idle. Failed writes are logged through Succeeded.
 */
#include "game/save/config_manager.h"

#include "engine/base/files.h"
#include "engine/scene/pool_work.h"

namespace Vantor::Configuration {
namespace {

/// Thousands of entries; a larger file is damaged, and reading it, which is not linear, would stall the game.
constexpr size_t largestFile = 64 << 10;

constexpr std::string_view noSection = "<color=yellow>No section with this name found</color>";

// An entry has to stay on one line, because ReadFromConfig parses line by line. The pair is
// replaced first so that it becomes one blank: "a\r\nb" gives "a b", not two blanks.
std::string OnOneLine(std::string_view text) {
    std::string line = ReplaceAll(text, "\r\n", " ");
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

bool Succeeded(const Result<>& result) {
    if (!result) LogError("Config Error: {}", result.Reason());
    return static_cast<bool>(result);
}

Failure Refusal(std::string_view name) {
    return {fmt::format("\"{}\" is not a file name", name)};
}

}  // namespace

void ConfigManager::InstallDefaultFile() {
    const std::string file = GetFileAndPath(FilePath::GameDataPath, defaultName);
    if (!FileExists(file)) Succeeded(ReplaceFile(file, ""));
}

// Builds the path from the folder as it is now, so SetFilePath has to come first; a later call
// does not move fullPath. A refused name leaves the earlier path in place. A file that does not
// exist counts as success, and the first write creates it.
Result<> ConfigManager::SetFilename(std::string_view name) {
    const std::string file = Join(Folder(), name);
    if (file.empty()) return Refusal(name);
    fullPath = file;
    std::error_code ignored;
    std::filesystem::create_directories(Folder(), ignored);
    if (!FileExists(fullPath)) return {};

    const Result<std::string> text = ReadFile(fullPath, largestFile);
    if (!text) return Failure{text.Reason()};
    ReadFromConfig(*text);
    return {};
}

// A line such as volume "0.8" splits at the quotes into the key, with its trailing blank, and 0.8;
// both are trimmed. Lines before the first header, and those with a blank key or value, are
// skipped. After a "[]" header the section is empty, so its lines are skipped too. A repeated key
// adds to ConfigKeysCache each time.
void ConfigManager::ReadFromConfig(std::string_view text) {
    std::string_view section;
    for (const std::string_view raw : Split(WithoutByteOrderMark(text), "\r\n")) {
        const std::string_view line = Trim(raw);
        if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const std::vector<std::string_view> parts = Split(line, "\"");
        if (section.empty() || parts.size() < 2 || Trim(parts[0]).empty() || Trim(parts[1]).empty()) continue;
        UpdateDictionary(section, Trim(parts[0]), Trim(parts[1]));
        ConfigKeysCache.emplace_back(Trim(parts[0]));
    }
}

void ConfigManager::UpdateDictionary(std::string_view section, std::string_view key, std::string_view value) {
    // An existing section is reused, since setting a fresh object would drop its other keys.
    engine::Json* entries = ConfigDictionary.Find(section);
    (entries ? *entries : ConfigDictionary.Set(section, engine::Json::Object())).Set(key, value);
}

std::optional<std::string> ConfigManager::Deserialize(std::string_view section, std::string_view key) {
    if (const auto value = ConfigDictionary[section][key].AsText()) return std::string(*value);
    Debug(ContainsSection(section) ? "<color=yellow>No key in this section found</color>" : noSection);
    return std::nullopt;
}

std::optional<ConfigManager::Section> ConfigManager::DeserializeSection(std::string_view section) {
    if (!ContainsSection(section)) {
        Debug(noSection);
        return std::nullopt;
    }
    Section entries;
    // AsText can be dereferenced unchecked because UpdateDictionary, which stores only text, is
    // the one place that adds entries.
    for (const auto& [key, value] : ConfigDictionary[section].Members()) entries.emplace_back(key, *value.AsText());
    return entries;
}

Task<bool> ConfigManager::Serialize(std::string section, std::string key, std::string value) {
    return Serialize(std::move(section), Section{{std::move(key), std::move(value)}});
}

// Checks the whole batch before changing anything, so one refused entry leaves memory and file as
// they were. A failed write, in contrast, leaves the new values in memory.
Task<bool> ConfigManager::Serialize(std::string section, Section values) {
    if (values.empty()) {
        Debug("<color=yellow>Dictionary is Empty!</color>");
        co_return true;
    }
    for (const auto& [key, value] : values) {
        // The reader ends a value at the next double quote, so a"b would come back as a.
        if ((key + value).find('"') == std::string::npos) continue;
        LogError("Config Error: the entry {} of {} has a double quote, which the file cannot hold", key, section);
        co_return false;
    }
    for (const auto& [key, value] : values) UpdateDictionary(section, key, value);
    co_return co_await WriteConfig();
}

// A missing key needs no write and counts as success. Past that check the section is known to
// exist, so the Find below is not null.
bool ConfigManager::RemoveSectionKey(std::string_view section, std::string_view key) {
    if (!ContainsSectionKey(section, key)) return true;
    if (GetSectionKeys(section) == 1) return RemoveSection(section);
    ConfigDictionary.Find(section)->Erase(key);
    return ReplaceValues();
}

bool ConfigManager::RemoveSection(std::string_view section) {
    if (!ContainsSection(section)) return true;
    ConfigDictionary.Erase(section);
    return ReplaceValues();
}

// The separator goes only between sections, never before the first. It affects just the look of
// the file, since the reader skips blank lines.
std::string ConfigManager::Print(std::string_view betweenSections) {
    std::string text;
    for (const auto& [section, entries] : ConfigDictionary.Members()) {
        text += fmt::format("{}[{}]\n", text.empty() ? "" : betweenSections, OnOneLine(section));
        for (const auto& [key, value] : entries.Members())
            text += fmt::format("{} \"{}\"\n", OnOneLine(key), OnOneLine(*value.AsText()));
    }
    return text;
}

// Print runs before the work is handed over, so the pool gets finished text and does not read
// ConfigDictionary while the game changes it.
Task<bool> ConfigManager::WriteConfig() {
    co_return Succeeded(co_await OnPool(ReplaceFile, fullPath, Print("\n")));
}

bool ConfigManager::ReplaceValues() {
    TaskPool::Get().WaitUntilIdle();  // Or an earlier write could land after this one.
    return Succeeded(ReplaceFile(fullPath, Print("")));
}

bool ConfigManager::ExistFile(std::string_view file) {
    const bool exists = FileExists(Join(Folder(), file));
    Debug(fmt::format("<color={}>{}{}</color> ", exists ? "green" : "red", Folder(), CheckExtension(file)));
    return exists;
}

bool ConfigManager::ExistFileWithPath(FilePath path, std::string_view file) {
    return FileExists(GetFileAndPath(path, file));
}

std::string ConfigManager::GetFileAndPath(FilePath path, std::string_view file) {
    return Join(Tools::GetFolderPath(path), file);
}

std::string ConfigManager::GetFileAndPathFolder(FilePath path, std::string_view folder, std::string_view file) {
    return Join(fmt::format("{}/{}/", Tools::GetFolderPath(path, true), folder), file);
}

// Appends ".cfg" whatever the name holds, so callers pass it bare: "a" means a.cfg. A file that is
// not there counts as removed.
Result<> ConfigManager::RemoveFile(FilePath path, std::string_view file) {
    const std::string target = GetFileAndPath(path, fmt::format("{}.cfg", file));
    if (!FindFile(target)) return {};
    // The qualifier is needed, as the plain name would find this member instead.
    Result<> removed = engine::RemoveFile(target);
    if (removed) Debug("<color=red>Config File Removed:</color> " + target);
    return removed;
}

// The source follows CheckExtension, but the target has ".cfg" appended in any case. An existing
// target is replaced.
Result<> ConfigManager::DuplicateFile(FilePath path, std::string_view file, std::string_view duplicate) {
    const std::string source = GetFileAndPath(path, file);
    const std::string target = GetFileAndPath(path, fmt::format("{}.cfg", duplicate));
    if (target.empty()) return Refusal(duplicate);
    if (!FindFile(source)) return Failure{fmt::format("there is no file \"{}\"", file)};
    const Result<std::string> content = ReadFile(source);
    if (!content) return Failure{content.Reason()};
    return ReplaceFile(target, *content);
}

std::string ConfigManager::CheckExtension(std::string_view file) {
    return fmt::format("{}{}", file, file.find('.') == file.npos ? ".cfg" : "");
}

// Adds no separator, so the folder has to end with one. Callers recognise a refused name by the
// empty result.
std::string ConfigManager::Join(std::string_view folder, std::string_view file) {
    return IsPlainFileName(file) ? std::string(folder) + CheckExtension(file) : "";
}

bool ConfigManager::FindFile(const std::string& file) {
    const bool exists = FileExists(file);
    if (!exists) Debug("<color=yellow>Config File Not Found:</color> " + file);
    return exists;
}

void ConfigManager::Debug(std::string_view line) {
    if (enableDebug) LogInfo("{}", line);
}

}  // namespace Vantor::Configuration
