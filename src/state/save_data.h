#pragma once
// Base of records stored as one JSON document under a preference key of their own.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/date_time.h"

namespace Kiln::SaveData {

class SaveData {
public:
    // Deeper documents are refused as unreadable before they are parsed.
    static constexpr int MaxDocumentDepth = 64;
    // Larger documents are refused unread: the game's own stay far below (ids in the hundreds, a
    // name of a few characters), and parsing one costs many times its size.
    static constexpr size_t MaxDocumentBytes = 4 * 1024 * 1024;

    explicit SaveData(std::string key);
    virtual ~SaveData() = default;
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    Engine::DateTime createdTime;
    Engine::DateTime updatedTime;

    // The stored record, or none when there is none or its text is not a JSON object. An
    // unreadable text is kept aside under a backup key (see KeepAside) and a warning is logged.
    // Members that cannot be read take their defaults and the rest is read: the text is kept
    // aside all the same, each such member named in a warning, and the player told.
    template <class T>
    static std::unique_ptr<T> Load(const std::string& key);

    // Writes the whole record under its key. A failure is handled here, so callers need not look:
    // it is logged, the previous document stays, the next save writes the whole record again,
    // and when saves keep failing the player is told (SaveFailureNotice). False when it failed.
    bool Save();
    bool Exists() const { return !updatedTime.IsZero(); }
    virtual void Remove();

    virtual void PostLoad() {}
    virtual void PreSave() {}

    // The compact JSON text that Save stores.
    std::string ToText() const;

protected:
    virtual nlohmann::ordered_json ToJson() const = 0;
    // Reads every member that can be read; returns the JSON pointers of those that cannot
    // (of the wrong type or out of range), which keep their defaults.
    virtual std::vector<std::string> FromJson(const nlohmann::json& document) = 0;

    std::string key;

private:
    // What the last save that went through stored; a save of the same text proves nothing.
    std::string _storedText;

    static std::optional<nlohmann::json> ReadDocument(const std::string& key, std::string& text);
    // The backup key the text went under, or none when it could not be kept.
    static std::optional<std::string> KeepAside(const std::string& key, const std::string& text);
    static void ReportMended(const std::string& key, const std::string& text,
                             const std::vector<std::string>& unread);
};

template <class T>
std::unique_ptr<T> SaveData::Load(const std::string& key) {
    std::string text;
    const auto document = ReadDocument(key, text);
    if (!document)
        return nullptr;
    auto record = std::make_unique<T>();
    const auto unread = static_cast<SaveData&>(*record).FromJson(*document);
    if (!unread.empty())
        ReportMended(key, text, unread);
    record->PostLoad();
    return record;
}

}  // namespace Kiln::SaveData
