#include "state/save_data.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/time/clock.h"
#include "state/save_health.h"

namespace Kiln::SaveData {

namespace {

// Counts bracket nesting outside strings, so that a hostile document is refused before parsing.
bool NestsDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[') {
            if (++depth > limit)
                return true;
        } else if (c == '}' || c == ']')
            --depth;
    }
    return false;
}

std::string KeptText(const std::optional<std::string>& backupKey) {
    return backupKey ? fmt::format("The text as stored is kept under \"{}\".", *backupKey)
                     : std::string("It could not be kept aside.");
}

}  // namespace

SaveData::SaveData(std::string key) : createdTime(Engine::Time::Now()), key(std::move(key)) {}

std::optional<nlohmann::json> SaveData::ReadDocument(const std::string& key, std::string& text) {
    using Type = Engine::PreferenceStore::ValueType;
    const auto stored = Engine::Preferences::Current().GetAny(key);
    if (!stored || (stored->type == Type::Text && stored->bytes.empty()))
        return std::nullopt;
    text = stored->bytes;
    if (text.size() > MaxDocumentBytes) {
        const auto backupKey = KeepAside(key, text);
        Engine::Log::Warning(fmt::format(
            "The stored \"{}\" is {} bytes, more than the {} a save may be; a new game starts. {}",
            key, text.size(), MaxDocumentBytes, KeptText(backupKey)));
        return std::nullopt;
    }
    // A BLOB is what mending by hand with sqlite's readfile() stores: read it like text when it
    // holds a JSON document (the parser refuses invalid UTF-8). Numbers or NULL never are one.
    const bool textLike = stored->type == Type::Text || stored->type == Type::Blob;
    if (textLike && !NestsDeeperThan(text, MaxDocumentDepth)) {
        auto document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_discarded() && document.is_object())
            return document;
    }
    const auto backupKey = KeepAside(key, text);
    Engine::Log::Warning(fmt::format("The stored \"{}\" cannot be read; a new game starts. {}", key,
                                     KeptText(backupKey)));
    return std::nullopt;
}

std::optional<std::string> SaveData::KeepAside(const std::string& key, const std::string& text) {
    std::string backupKey = fmt::format("{}.unreadable.{}", key, Engine::Time::Now().ToText());
    if (!Engine::Preferences::Current().SetString(backupKey, text))
        return std::nullopt;
    return backupKey;
}

void SaveData::ReportMended(const std::string& key, const std::string& text,
                            const std::vector<std::string>& unread) {
    for (const auto& member : unread) {
        Engine::Log::Warning(fmt::format(
            "The stored \"{}\" member {} cannot be read; it takes its default.", key, member));
    }
    Engine::Log::Warning(fmt::format("The rest of the stored \"{}\" is read. {}", key,
                                     KeptText(KeepAside(key, text))));
    SaveHealth::ReportMended(unread);
}

std::string SaveData::ToText() const {
    // Invalid UTF-8 (a name typed in a broken IME) is replaced rather than refusing to save.
    return ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool SaveData::Save() {
    PreSave();
    updatedTime = Engine::Time::Now();
    auto& store = Engine::Preferences::Current();
    std::string text = ToText();
    const bool saved = store.SetString(key, text);
    // A write of what is already stored can go through on a disk that is still full.
    const bool changedTheStore = text != _storedText;
    if (saved)
        _storedText = std::move(text);
    SaveHealth::Report(saved, changedTheStore, store.LastWriteProblem());
    return saved;
}

void SaveData::Remove() {
    Engine::Preferences::Current().DeleteKey(key);
    updatedTime = Engine::DateTime();
}

}  // namespace Kiln::SaveData
