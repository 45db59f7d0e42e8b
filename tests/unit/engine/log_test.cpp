/*
 * Sends three messages through the log and checks that both the in-memory capture and the attached
 * file receive them.
 */
#include "engine/log/log.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

TEST(Log, CaptureSeesLevelsAndFileSinkWritesLines) {
    Testing::TempDir dir;
    // Nothing here creates the state folder, so AttachFile has to.
    const auto file = dir.Path() / "state" / "kiln.log";
    ASSERT_TRUE(Engine::Log::AttachFile(file));
    Engine::LogCapture capture;
    Engine::Log::Info("hello");
    Engine::Log::Warning("careful");
    Engine::Log::Error("broken");
    Engine::Log::DetachFile();

    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "careful"));
    // Level and text must match together: "broken" was logged as an error.
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Info, "broken"));
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(all.find("[error] broken"), std::string::npos);
    EXPECT_NE(all.find("[warning] careful"), std::string::npos);
}
