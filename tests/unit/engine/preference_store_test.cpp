/*
 * Opens preference stores in temporary folders and checks what they keep, whom they refuse and
 * what they report, then checks how the data and state folders are found. OpenFolder gives either
 * a store or an error text, and a live store holds the lock on its folder, so a test has to let go
 * of one before it reopens the same folder. Several tests change state of the whole process:
 * file-size limits, signal handlers, environment variables and the app identity. The limits,
 * handlers and identity are put back before those tests end.
 */
#include "engine/prefs/preference_store.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "engine/prefs/user_folders.h"
#include "support/temp_dir.h"

using Engine::PreferenceStore;

TEST(PreferenceStore, ValuesSurviveReopeningAndKeepTheirType) {
    Testing::TempDir dir;
    std::string error;
    {
        // The inner scope closes this store before the folder is opened again; a second open
        // beside a live store is refused.
        auto store = PreferenceStore::OpenFolder(dir.Path(), error);
        ASSERT_TRUE(store) << error;
        EXPECT_TRUE(store->SetString("text", "ヌエキャスト"));
        EXPECT_TRUE(store->SetFloat("Audio.Volume", 0.25f));
        EXPECT_TRUE(store->SetInt("count", -7));
        // An empty text is a stored value, so HasKey has to tell it apart from a missing key.
        EXPECT_TRUE(store->SetString("empty", ""));
    }
    auto store = PreferenceStore::OpenFolder(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("text"), "ヌエキャスト");
    // 0.25 has an exact binary form, so comparing for equality is sound after the trip through the
    // file.
    EXPECT_EQ(store->GetFloat("Audio.Volume", 1.0f), 0.25f);
    EXPECT_EQ(store->GetInt("count"), -7);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("missing"));
    // Another type than stored, or no value, reads as the fallback.
    EXPECT_EQ(store->GetInt("text", 5), 5);
    // A stored number is not turned into text: the reader gets the fallback although the key
    // exists.
    EXPECT_EQ(store->GetString("count", "none"), "none");
    EXPECT_EQ(store->GetFloat("missing", 1.0f), 1.0f);
    EXPECT_TRUE(store->DeleteKey("text"));
    EXPECT_FALSE(store->HasKey("text"));
}

TEST(PreferenceStore, SecondOpenOfOneFolderIsRefused) {
    Testing::TempDir dir;
    std::string error;
    auto first = PreferenceStore::OpenFolder(dir.Path(), error);
    ASSERT_TRUE(first) << error;
    // Both opens come from this one process, so the lock has to keep out a second store here as
    // well as another program.
    auto second = PreferenceStore::OpenFolder(dir.Path(), error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("Another copy of " + Engine::AppIdentity::Get().title +
                         " is already using the data folder"),
              std::string::npos);
    // Closing the store gives up the lock, and the next open succeeds.
    first.reset();
    EXPECT_TRUE(PreferenceStore::OpenFolder(dir.Path(), error)) << error;
}

// A file-size limit makes the disk look full to SQLite, for root as for anyone.
TEST(PreferenceStore, FailedWriteIsLoggedAndKeepsTheOldValue) {
    Testing::TempDir dir;
    std::string error;
    auto store = PreferenceStore::OpenFolder(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->SetString("gameData", "old"));

    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and that error is what the store has to
    // handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    // Only the soft limit is lowered, so it can be raised again without privileges. 256 KiB leaves
    // room for the small database but not for the 2 MiB value.
    tight.rlim_cur = 256 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &tight);
    Engine::LogCapture capture;
    const bool written = store->SetString("gameData", std::string(2 * 1024 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // The limit and the handler cover the whole process, so both are restored before the checks,
    // which may write output of their own.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "writing \"gameData\" failed"));
    // Checked twice: here through the store that failed, and below through a new one, which shows
    // that the file still holds the old value too.
    EXPECT_EQ(store->GetString("gameData"), "old");
    store.reset();
    EXPECT_EQ(PreferenceStore::OpenFolder(dir.Path(), error)->GetString("gameData"), "old");
}

// The folders and the variable are named after the app, not after this game.
TEST(UserFolders, DataFolderFollowsOverrideThenEnvironment) {
    // A copy, so replacing the identity below does not change what is restored at the end.
    const auto previous = Engine::AppIdentity::Get();
    // The id also gives the variable its name: "my-demo" becomes MY_DEMO in MY_DEMO_DATA_DIR. The
    // title plays no part in the paths.
    Engine::AppIdentity::Set({"my-demo", "My Demo"});
    Testing::TempDir dir;
    ::setenv("MY_DEMO_DATA_DIR", "/tmp/demo-env", 1);
    // A folder given by the caller wins even though the variable is set.
    EXPECT_EQ(Engine::UserFolders::Data(dir.Path()), dir.Path());
    // The app's own variable names the final folder and is used as it stands, while the XDG folder
    // below is shared between apps and gets the id appended.
    EXPECT_EQ(Engine::UserFolders::Data(), "/tmp/demo-env");
    ::unsetenv("MY_DEMO_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(Engine::UserFolders::Data(), "/tmp/xdg-data/my-demo");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG path is passed over, and the folder falls back to .local/share under HOME.
    EXPECT_EQ(Engine::UserFolders::Data(), "/home/player/.local/share/my-demo");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(Engine::UserFolders::State(), "/home/player/.local/state/my-demo");
    Engine::AppIdentity::Set(previous);
}

TEST(PreferencesDeathTest, AskingBeforeAStoreIsInstalledStopsWithTheReason) {
    // Clears whatever store may be installed in this process, so that the call below really finds
    // none.
    Engine::Preferences::Install(nullptr);
    // The statement runs in a child process, which has to die with this text in its error output.
    // The test process itself carries on.
    EXPECT_DEATH(Engine::Preferences::Current(), "No preference store is installed");
}

TEST(UserFolders, WithoutAHomeOrAVariableThereIsNoFolder) {
    const auto previous = Engine::AppIdentity::Get();
    Engine::AppIdentity::Set({"kiln", "Kiln"});
    // Each variable that could supply a folder is removed, so the result cannot depend on the
    // machine running the test.
    for (const char* name : {"KILN_DATA_DIR", "XDG_DATA_HOME", "XDG_STATE_HOME", "HOME"})
        ::unsetenv(name);
    // With nothing to build on, the answer is no folder at all, not a relative or guessed one.
    EXPECT_EQ(Engine::UserFolders::Data(), std::nullopt);
    EXPECT_EQ(Engine::UserFolders::State(), std::nullopt);
    EXPECT_EQ(Engine::UserFolders::Data("/data"), "/data");
    ::setenv("XDG_STATE_HOME", "/state", 1);
    // The state folder needs only its own XDG variable; HOME is still unset here.
    EXPECT_EQ(Engine::UserFolders::State(), "/state/kiln");
    ::unsetenv("XDG_STATE_HOME");
    Engine::AppIdentity::Set(previous);
}

namespace {

// Runs `probe` as an ordinary user: as root in a child process that gave up root (root may
// write any file, so a read-only store would prove nothing), else right here. Returns its text.
std::string AsOrdinaryUser(const std::filesystem::path& folder,
                           const std::function<std::string()>& probe) {
    if (::geteuid() != 0)
        return probe();
    constexpr uid_t nobody = 65534;
    // The temporary folder above is root's alone; the ordinary user must pass through it.
    ::chmod(folder.parent_path().c_str(), 0711);
    // Hands over the contents, because files still owned by root would fail the probe for their
    // owner and not for their mode. lchown changes a link itself and not what it points to.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_EQ(::lchown(entry.path().c_str(), nobody, nobody), 0);
    // The iteration above covers the contents only, so the folder needs its own call.
    EXPECT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // The group goes first, because a process that has given up root may no longer change it.
        // Setting the real, effective and saved ids together leaves no way back to root.
        if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0)
            ::_exit(3);
        // The child sends its text through the pipe and leaves by _exit, so it does not return
        // into the test runner and run the remaining tests a second time.
        const std::string text = probe();
        [[maybe_unused]] auto written = ::write(out[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string text;
    char buffer[512];
    // Reads until every write end is closed, which is why the parent closed its own first;
    // otherwise this loop would wait forever. Reading before waitpid also keeps a child with much
    // to write from blocking on a full pipe.
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that could not give up root exits with 3 and fails here, instead of passing as an
    // empty answer.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
}

// Reduces an attempt to open to one text: "opened" or the reason for the refusal. The store closes
// on return, so the same folder can be opened again at once.
std::string OpenError(const std::filesystem::path& folder) {
    std::string error;
    auto store = PreferenceStore::OpenFolder(folder, error);
    return store ? "opened" : error;
}

}  // namespace

TEST(PreferenceStore, FoldersAndFilesAreTheUsersAloneAndAStoreItCannotWriteIsRefused) {
    Testing::TempDir dir;
    // Neither "new" nor "kiln" exists yet. The open has to create both, and both have to be
    // private.
    const auto data = dir.Path() / "new" / "kiln";
    ASSERT_EQ(OpenError(data), "opened");
    struct stat info {};
    ASSERT_EQ(::stat(data.c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((dir.Path() / "new").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((data / "preferences.sqlite3").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A store that may not be written, in a folder that may: refused at once, not at every save.
    const auto readOnly = dir.Path() / "read-only";
    // Opened once so that the database exists and can be made read-only.
    ASSERT_EQ(OpenError(readOnly), "opened");
    ::chmod((readOnly / "preferences.sqlite3").c_str(), 0400);
    const std::string readOnlyError = AsOrdinaryUser(readOnly, [&] { return OpenError(readOnly); });
    EXPECT_NE(readOnlyError.find("cannot be written"), std::string::npos) << readOnlyError;

    // Another user's folder (root's, to an ordinary user) is never used.
    const auto foreign = dir.Path() / "foreign";
    std::filesystem::create_directories(foreign);
    // Only root can give a folder away. As root the test uses one handed to user 1; otherwise it
    // takes "/", which belongs to root.
    const auto owner = ::geteuid() == 0 ? foreign : std::filesystem::path("/");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(foreign.c_str(), 1, 1), 0);
    }
    EXPECT_NE(OpenError(owner).find("belongs to another user"), std::string::npos);
}

// The lock file followed a dangling link and created its target; a data folder made by hand with
// 0755 stayed readable by everyone.
TEST(PreferenceStore, TheLockIsNeverTakenThroughALinkAndAnOpenFolderIsMadePrivate) {
    Testing::TempDir dir;
    const auto linked = dir.Path() / "linked";
    std::filesystem::create_directories(linked);
    // A link with the lock's own name that points at a file which does not exist. Opening it in
    // the ordinary way, with permission to create, would make that file.
    std::filesystem::create_symlink(dir.Path() / "planted",
                                    linked / (Engine::AppIdentity::Get().id + ".lock"));
    const std::string linkedError = OpenError(linked);
    EXPECT_NE(linkedError.find(".lock"), std::string::npos) << linkedError;
    // The error alone does not prove that the link was left alone; the absent target does.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "planted"));

    const auto open = dir.Path() / "open";
    // The mode of a new folder depends on the umask, so 0755 is set explicitly.
    std::filesystem::create_directories(open);
    ::chmod(open.c_str(), 0755);
    ASSERT_EQ(OpenError(open), "opened");
    struct stat info {};
    ASSERT_EQ(::stat(open.c_str(), &info), 0);
    // The folder is accepted because it is the user's own, and opening it tightens 0755 to 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A start on a full disk said "disk I/O error".
TEST(PreferenceStore, AStartOnAFullDiskSaysSo) {
    Testing::TempDir dir;
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = previous;
    // With a limit of 0 files can still be created, but the first byte written to one fails, so
    // the open meets the full disk at its earliest write.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
    const std::string error = OpenError(dir.Path() / "data");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_NE(error.find("the disk is full"), std::string::npos) << error;
}

TEST(UserFolders, TheRootAndTheHomeFolderAreNeverTheAppsOwn) {
    Testing::TempDir dir;
    const char* previous = std::getenv("HOME");
    // Setting the variable may invalidate the pointer from getenv, so the value is copied first.
    // Afterwards the pointer only tells whether HOME was set at all.
    const std::string home = previous ? previous : "";
    ::setenv("HOME", dir.Path().c_str(), 1);
    struct Case {
        std::filesystem::path folder;
        bool shared;
    };
    // The same two folders in different spellings: extra slashes, a dot, a trailing slash, and a
    // step down and up again. "sub" is not created, so the answer cannot rely on its existence. A
    // folder below the home folder or below /tmp is the app's own.
    const Case cases[] = {
        {"/", true},
        {"//", true},
        {"/./", true},
        {dir.Path(), true},
        {dir.Path() / "", true},
        {dir.Path() / "sub" / "..", true},
        {dir.Path() / "kiln", false},
        {"/tmp/kiln-data", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine::UserFolders::IsSharedFolder(c.folder), c.shared) << c.folder;
    if (previous)
        ::setenv("HOME", home.c_str(), 1);
    else
        ::unsetenv("HOME");
}
