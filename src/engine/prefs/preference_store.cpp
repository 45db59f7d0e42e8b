/*
 * Keeps typed key/value preferences in one SQLite table, on disk or in memory. Opening a folder
 * takes its lock first, then checks the file and opens the database, so two processes don't work
 * on one store. Reads go through Find and the setters through Write, each using a prepared
 * statement cached for the life of the store. Every finished write or delete passes through
 * NoteWrite, which records why it failed or calls onCommitted.
 */
#include "engine/prefs/preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "engine/prefs/user_folders.h"

namespace Engine {

namespace {

// The value column has no declared type, so SQLite keeps each value in the type it was bound with;
// the getters' type checks depend on that. synchronous=FULL syncs the log at each commit, trading
// speed for saves that survive a power cut.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

// Holds an exclusive advisory lock on the folder's lock file; the kernel drops it when the
// process ends, however it ends.
int LockFolder(const std::filesystem::path& folder, std::string& error) {
    // The lock lasts as long as the returned descriptor stays open, so the caller owns it and must
    // not close it early. O_CLOEXEC keeps an exec'd helper from holding the lock after the game
    // has ended.
    const auto lockFile = folder / (AppIdentity::Get().id + ".lock");
    // Never through a link, like the store and its journal: a dangling one would create its target.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = fmt::format("Cannot open {}: {}", lockFile.string(), std::strerror(errno));
        return -1;
    }
    // LOCK_NB makes a second copy fail at once instead of hanging until the first one quits.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = fmt::format(
            "Another copy of {} is already using the data folder {}. Close it first, or start "
            "this one with another --data-dir.",
            AppIdentity::Get().title, folder.string());
        return -1;
    }
    return fd;
}

PreferenceStore::ValueType TypeOf(int sqliteType) {
    switch (sqliteType) {
        case SQLITE_TEXT:
            return PreferenceStore::ValueType::Text;
        case SQLITE_BLOB:
            return PreferenceStore::ValueType::Blob;
        case SQLITE_INTEGER:
            return PreferenceStore::ValueType::Integer;
        case SQLITE_FLOAT:
            return PreferenceStore::ValueType::Float;
        default:
            return PreferenceStore::ValueType::Null;
    }
}

// Creates the store readable by this user alone (SQLite gives its journal files the same mode)
// and makes sure it can be written before the game plays on it.
bool CreateWritable(const std::filesystem::path& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = fmt::format("The preference store {} cannot be written: {}", file.string(),
                            std::strerror(errno));
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace

// On failure returns null with the reason in `error`. Each early return destroys the half-built
// store, whose destructor releases the database and the lock taken so far.
std::unique_ptr<PreferenceStore> PreferenceStore::OpenFolder(const std::filesystem::path& folder,
                                                             std::string& error) {
    if (!UserFolders::MakePrivateFolder(folder, error))
        return nullptr;
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->_folder = folder;
    // Must come before the file is touched, so that a second copy is turned away without creating
    // or opening anything but the lock file.
    store->_lockFd = LockFolder(folder, error);
    if (store->_lockFd < 0)
        return nullptr;
    const auto file = folder / "preferences.sqlite3";
    if (!CreateWritable(file, error) || !store->OpenDatabase(file.string(), error))
        return nullptr;
    // SQLite quietly opens a file it may not write read-only; every save would then fail.
    if (sqlite3_db_readonly(store->_db, "main") == 1) {
        error = fmt::format("The preference store {} cannot be written", file.string());
        return nullptr;
    }
    return store;
}

// Takes no folder lock, as the data belongs to this one connection and vanishes with it.
std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    std::string error;
    if (!store->OpenDatabase(":memory:", error)) {
        Log::Error(error);
        return nullptr;
    }
    return store;
}

bool PreferenceStore::OpenDatabase(const std::string& file, std::string& error) {
    // SQLite normally hands back a handle even when opening fails. The error text is read from it,
    // and the destructor still has to close it.
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = fmt::format("Cannot open the preference store {}: {}", file, sqlite3_errmsg(_db));
        return false;
    }
    // Waits up to two seconds for another connection's lock before a call gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(_db, 2000);
    char* message = nullptr;
    if (sqlite3_exec(_db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite says "disk I/O error" for a disk that is full.
        NoteWrite(false);
        // A full disk noted by NoteWrite takes precedence over SQLite's own message, which may
        // itself be null.
        error = fmt::format("Cannot prepare the preference store {}: {}", file,
                            _lastWriteProblem == WriteProblem::DiskFull ? "the disk is full"
                            : message                                   ? message
                                                                        : "unknown error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

// The order matters: sqlite3_close refuses while statements are unfinalized, and the lock goes
// last so that no other copy gets in before the database is closed. Finalizing a statement that
// was never prepared does nothing.
PreferenceStore::~PreferenceStore() {
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close(_db);
    if (_lockFd >= 0)
        ::close(_lockFd);
}

// Returns the cached statement ready for new bindings, preparing it on first use. `cache` is the
// member itself, so the store keeps ownership and callers must not finalize the result. After a
// failure it stays null and the next call tries again.
sqlite3_stmt* PreferenceStore::Prepare(sqlite3_stmt*& cache, const char* sql) {
    if (cache) {
        // Reset comes first because SQLite rejects new bindings on a statement still in the middle
        // of a run.
        sqlite3_reset(cache);
        sqlite3_clear_bindings(cache);
        return cache;
    }
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &cache, nullptr) != SQLITE_OK) {
        Log::Error(
            fmt::format("Preference store: cannot prepare a statement: {}", sqlite3_errmsg(_db)));
        cache = nullptr;
    }
    return cache;
}

void PreferenceStore::LogFailure(std::string_view what, std::string_view key) {
    Log::Error(
        fmt::format("Preference store: {} \"{}\" failed: {}", what, key, sqlite3_errmsg(_db)));
}

// Call this straight after the step it judges: SQLite's error codes describe the latest call on
// the connection, and another call in between could replace them.
void PreferenceStore::NoteWrite(bool done) {
    if (done) {
        _lastWriteProblem = WriteProblem::None;
        if (onCommitted)
            onCommitted();
        return;
    }
    // The low byte is the primary code: SQLITE_IOERR_WRITE, 778, becomes 10, SQLITE_IOERR. That is
    // why the short write below is tested through the extended code instead.
    const int code = sqlite3_errcode(_db) & 0xff;
    const int system = sqlite3_system_errno(_db);
    // A short write (SQLITE_IOERR_WRITE, often with no errno left) is a file that cannot grow.
    if (code == SQLITE_FULL || sqlite3_extended_errcode(_db) == SQLITE_IOERR_WRITE ||
        system == ENOSPC || system == EFBIG || system == EDQUOT)
        _lastWriteProblem = WriteProblem::DiskFull;
    else if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN ||
             system == EACCES || system == EPERM || system == EROFS)
        _lastWriteProblem = WriteProblem::NoPermission;
    else
        _lastWriteProblem = WriteProblem::Other;
}

// Runs `read` on the key's value when it has the wanted type (0: any); false otherwise.
template <class Read>
bool PreferenceStore::Find(std::string_view key, int type, Read&& read) {
    sqlite3_stmt* select = Prepare(_select, "SELECT value FROM prefs WHERE key = ?1");
    if (!select)
        return false;
    // SQLITE_TRANSIENT makes SQLite copy the key, which need not end in a null byte as its length
    // is given.
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(select);
    // The type is tested before `read` runs, since reading a column as another type may convert
    // it. `read` must copy what it wants, because the reset below invalidates the row's pointers.
    const bool found = step == SQLITE_ROW && (type == 0 || sqlite3_column_type(select, 0) == type);
    if (found)
        read(select);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        LogFailure("reading", key);
    // Reset at once: an open read would keep the write-ahead log from being checkpointed.
    sqlite3_reset(select);
    return found;
}

bool PreferenceStore::HasKey(std::string_view key) {
    // SQLite's type codes start at 1, so 0 matches any value; a key stored with NULL counts as
    // present too.
    return Find(key, 0, [](sqlite3_stmt*) {});
}

// Returns the value as bytes along with its stored type: an integer 42 comes back as Integer with
// the text "42", and NULL as Null with an empty string.
std::optional<PreferenceStore::AnyValue> PreferenceStore::GetAny(std::string_view key) {
    std::optional<AnyValue> value;
    Find(key, 0, [&](sqlite3_stmt* row) {
        // Taken before the text conversion below, after which the column's type is no longer
        // dependable.
        const int type = sqlite3_column_type(row, 0);
        const auto* bytes = type == SQLITE_BLOB
                                ? sqlite3_column_blob(row, 0)
                                : static_cast<const void*>(sqlite3_column_text(row, 0));
        // Asked for after the conversion, so that the size is that of the converted text.
        const auto size = static_cast<size_t>(sqlite3_column_bytes(row, 0));
        value = AnyValue{TypeOf(type), bytes ? std::string(static_cast<const char*>(bytes), size)
                                             : std::string()};
    });
    return value;
}

// There is no conversion between types: a key holding an integer or a float yields the fallback,
// just like a missing key or a failed read.
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    std::string value(fallback);
    Find(key, SQLITE_TEXT, [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        value.assign(text, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    });
    return value;
}

// Only values stored as floats match. After SetInt(key, 3), GetFloat(key, 1.5f) returns 1.5.
float PreferenceStore::GetFloat(std::string_view key, float fallback) {
    float value = fallback;
    Find(key, SQLITE_FLOAT,
         [&](sqlite3_stmt* row) { value = static_cast<float>(sqlite3_column_double(row, 0)); });
    return value;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    int value = fallback;
    Find(key, SQLITE_INTEGER, [&](sqlite3_stmt* row) { value = sqlite3_column_int(row, 0); });
    return value;
}

// Inserts the key or replaces its value, whatever type it had before. `bind` must fill parameter
// 2; if it binds nothing, the cleared parameter is stored as NULL.
template <class Bind>
bool PreferenceStore::Write(std::string_view key, Bind&& bind) {
    sqlite3_stmt* upsert = Prepare(
        _upsert,
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
        "excluded.value");
    if (!upsert)
        return false;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bind(upsert);
    const bool done = sqlite3_step(upsert) == SQLITE_DONE;
    // No transaction is opened here, so a finished step is already committed when onCommitted
    // runs. Noting precedes the reset so that the error codes are still those of the step.
    NoteWrite(done);
    if (!done)
        LogFailure("writing", key);
    sqlite3_reset(upsert);
    return done;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, [&](sqlite3_stmt* s) {
        // SQLITE_STATIC spares a copy: `value` only has to live until Write has stepped the
        // statement, and Prepare clears the old pointer before the next use.
        sqlite3_bind_text64(s, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    });
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    // Widening to double is exact, so GetFloat's cast gives back the same number.
    return Write(key, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return Write(key, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

// Deleting a key that isn't there also finishes normally, so it returns true and calls
// onCommitted.
bool PreferenceStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* remove = Prepare(_delete, "DELETE FROM prefs WHERE key = ?1");
    if (!remove)
        return false;
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const bool done = sqlite3_step(remove) == SQLITE_DONE;
    NoteWrite(done);
    if (!done)
        LogFailure("deleting", key);
    sqlite3_reset(remove);
    return done;
}

}  // namespace Engine
