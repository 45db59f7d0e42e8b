#pragma once
// The debug log: information, warning and error lines, sent to every attached sink.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Control characters written as escapes (\n, \x1b): what Write does to every message.
std::string EscapeControls(std::string_view text);

// Standard error is attached from the start; Quiet detaches it (tests, fuzzers).
void SetStderrEnabled(bool enabled);
// Appends to the file, creating its folder. Returns false (and logs why) when it cannot.
bool AttachFile(const std::filesystem::path& file);
void DetachFile();

}  // namespace Log

// Records every line written while it lives, for tests and the script driver.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace Engine
