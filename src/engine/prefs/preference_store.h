#pragma once
// String, float and int values by key in one SQLite table. Every write is its own durable
// transaction: once a setter returned true, the value survives a crash or a power loss.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PreferenceStore {
public:
    // Opens the store of a data folder, creating both, and holds the folder for this process
    // alone. Fails (none, with the reason in `error`) when another process holds it.
    static std::unique_ptr<PreferenceStore> OpenFolder(const std::filesystem::path& folder,
                                                       std::string& error);
    // A store that lives in memory only, for runs that must leave nothing behind.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    enum class ValueType { Text, Blob, Integer, Float, Null };
    struct AnyValue {
        ValueType type;
        std::string bytes;  // SQLite's text of the value: a BLOB's bytes as they are
    };

    bool HasKey(std::string_view key);
    // The value whatever its type (a hand-mended store may hold a BLOB); none when missing.
    std::optional<AnyValue> GetAny(std::string_view key);
    // A missing key, or a value stored with another type, reads as the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = "");
    float GetFloat(std::string_view key, float fallback = 0.0f);
    int GetInt(std::string_view key, int fallback = 0);

    // False, with an error line in the log, when the write did not commit; the old value stays.
    bool SetString(std::string_view key, std::string_view value);
    bool SetFloat(std::string_view key, float value);
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);

    const std::filesystem::path& Folder() const { return _folder; }

    // Why the last write or delete did not commit (None after one that did).
    enum class WriteProblem { None, DiskFull, NoPermission, Other };
    WriteProblem LastWriteProblem() const { return _lastWriteProblem; }

    // Called after every committed write or delete: where the file system only keeps what is
    // copied out of the process (a browser's), this is when to copy.
    std::function<void()> onCommitted;

private:
    PreferenceStore() = default;
    bool OpenDatabase(const std::string& file, std::string& error);
    sqlite3_stmt* Prepare(sqlite3_stmt*& cache, const char* sql);
    template <class Read>
    bool Find(std::string_view key, int type, Read&& read);
    template <class Bind>
    bool Write(std::string_view key, Bind&& bind);
    void LogFailure(std::string_view what, std::string_view key);
    void NoteWrite(bool done);

    std::filesystem::path _folder;
    int _lockFd = -1;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    WriteProblem _lastWriteProblem = WriteProblem::None;
};

namespace Preferences {
// The store the game uses, installed by the app at start-up; tests install OpenInMemory().
// Asking before one is installed is a mistake of the program: it stops with the reason rather
// than letting the player's progress go to a store that forgets it.
PreferenceStore& Current();
void Install(std::unique_ptr<PreferenceStore> store);
}  // namespace Preferences

}  // namespace Engine
