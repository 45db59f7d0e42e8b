/*
 * Sends messages through the log and checks them at two ends: a LogCapture, which holds the lines
 * in memory, and an attached file, read back after detaching. The tests cover the level tags,
 * which paths are accepted as a log file, and the escaping of control characters. The attached
 * file is shared by the whole process, so each test detaches it again.
 */
#include "engine/log/log.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

TEST(Log, CaptureSeesLevelsAndFileSinkWritesLines) {
    Testing::TempDir dir;
    // The "state" folder does not exist yet, so attaching has to create it.
    const auto file = dir.Path() / "state" / "kiln.log";
    ASSERT_TRUE(Engine::Log::AttachFile(file));
    Engine::LogCapture capture;
    Engine::Log::Info("hello");
    Engine::Log::Warning("careful");
    Engine::Log::Error("broken");
    // Detached before the file is opened for reading, so the check sees the finished file.
    Engine::Log::DetachFile();

    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "careful"));
    // The text was logged, but as an error: a match needs the level as well as the text.
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Info, "broken"));
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(all.find("[error] broken"), std::string::npos);
    EXPECT_NE(all.find("[warning] careful"), std::string::npos);
}

// A FIFO at the log path blocked the game in open forever; nothing but a regular file is a log.
TEST(Log, OnlyARegularFileIsAttached) {
    Testing::TempDir dir;
    const auto fifo = dir.Path() / "fifo.log";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = dir.Path() / "folder.log";
    std::filesystem::create_directory(folder);
    struct Case {
        std::filesystem::path file;
        bool attached;
    };
    const Case cases[] = {
        {dir.Path() / "plain.log", true},
        {fifo, false},
        {folder, false},
        {"/dev/null", false},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the error of an earlier refusal cannot satisfy this one.
        Engine::LogCapture capture;
        EXPECT_EQ(Engine::Log::AttachFile(c.file), c.attached) << c.file;
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Error, "Cannot open the log file"),
                  !c.attached)
            << c.file;
        Engine::Log::DetachFile();
    }
}

// A channel name holding a newline and escapes forged an "[error]" line and reached the terminal.
TEST(Log, ControlCharactersAreWrittenAsEscapes) {
    struct Case {
        std::string text;
        std::string logged;
    };
    const Case cases[] = {
        {"plain 名前", "plain 名前"},
        {"a\nb", "a\\nb"},
        {"x\n[error] forged\r", "x\\n[error] forged\\r"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"tab\tdel\x7f", "tab\\tdel\\x7f"},
        {"csi\xc2\x9b"
         "2J",
         "csi\\u009b2J"},
        {"\xc2\xa9 kept", "\xc2\xa9 kept"},
    };
    Testing::TempDir dir;
    const auto file = dir.Path() / "kiln.log";
    ASSERT_TRUE(Engine::Log::AttachFile(file));
    for (const auto& c : cases) {
        Engine::LogCapture capture;
        Engine::Log::Warning(c.text);
        ASSERT_EQ(capture.Lines().size(), 1u);
        // The capture gets the escaped text too, so escaping is not left to the file.
        EXPECT_EQ(capture.Lines()[0].text, c.logged);
    }
    Engine::Log::DetachFile();
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    size_t lines = 0;
    for (const char c : all) {
        // Adds one per newline. A message whose newline got through would make more lines than
        // there are cases.
        lines += c == '\n';
        EXPECT_FALSE(c == '\x1b' || c == '\r' || c == '\0');
    }
    EXPECT_EQ(lines, std::size(cases)) << all;
}
