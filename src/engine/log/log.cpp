/*
 * Sends one-line messages to a single logger whose list of sinks changes at run time: stderr, an
 * optional file and each live LogCapture. Info, Warning and Error go through Write, which escapes
 * control characters before a sink sees the text. Attaching or detaching a sink affects only the
 * messages that follow.
 */
#include "engine/log/log.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace Engine {

namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then logged as an error.
    return spdlog::level::err;
}

// Folds the wider spdlog scale into three levels: critical lies above err and becomes Error, while
// debug and trace lie below warn and become Info.
LogLevel FromSpd(spdlog::level::level_enum level) {
    if (level >= spdlog::level::err)
        return LogLevel::Error;
    if (level == spdlog::level::warn)
        return LogLevel::Warning;
    return LogLevel::Info;
}

struct Logger {
    std::shared_ptr<spdlog::logger> logger;
    // Kept even while detached, so that stderr can be switched on again with the same pattern.
    std::shared_ptr<spdlog::sinks::sink> stderrSink;
    // Null while no log file is attached.
    std::shared_ptr<spdlog::sinks::sink> fileSink;

    Logger() {
        stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        stderrSink->set_pattern("[%l] %v");
        logger = std::make_shared<spdlog::logger>("debug", stderrSink);
        logger->set_level(spdlog::level::info);
        // Info is also the lowest level let through, so each accepted message is flushed at once.
        logger->flush_on(spdlog::level::info);
    }

    void Attach(const std::shared_ptr<spdlog::sinks::sink>& sink) {
        logger->sinks().push_back(sink);
    }

    // Does nothing for a sink that is not in the list, which SetStderrEnabled relies on.
    void Detach(const std::shared_ptr<spdlog::sinks::sink>& sink) {
        auto& sinks = logger->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    }
};

// Created on first use, so logging also works from the initialisers of other static objects.
Logger& TheLogger() {
    static Logger instance;
    return instance;
}

// Takes an unsigned byte because UTF-8 bytes from 0x80 up would be negative in a signed char and
// pass as below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// UTF-8 of U+0080..U+009F: some terminals take U+009B as the start of an escape sequence.
bool IsC1Control(std::string_view text, size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xc2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9f;
}

bool HasControls(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (IsControl(static_cast<unsigned char>(text[i])) || IsC1Control(text, i))
            return true;
    return false;
}

}  // namespace

std::string Log::EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The named escapes come before IsControl, which would match these three characters too
        // and give them hex codes.
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else if (IsControl(c))
            escaped += fmt::format("\\x{:02x}", c);
        else if (IsC1Control(text, i))
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
        else
            escaped += static_cast<char>(c);
    }
    return escaped;
}

namespace {}  // namespace

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is only a view into the message, so it is copied. It holds the text without
        // level or pattern but already escaped: a newline is found here as a backslash and an n.
        lines.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

// Appends to a descriptor the log opened itself (spdlog's file sink would follow links).
class FileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Takes over the descriptor, which is closed when the sink is destroyed.
    explicit FileSink(int fd) : _fd(fd) {}
    ~FileSink() override { ::close(_fd); }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        // One write may take only part of the line: if 60 of 100 bytes go out, the next call
        // offers the other 40. A call interrupted by a signal adds nothing and is repeated; after
        // another error the rest of the line is dropped.
        for (size_t done = 0; done < line.size();) {
            const ssize_t written = ::write(_fd, line.data() + done, line.size() - done);
            if (written <= 0 && errno != EINTR)
                return;
            done += written > 0 ? static_cast<size_t>(written) : 0;
        }
    }
    void flush_() override {}

private:
    int _fd;
};

namespace Log {

void Write(LogLevel level, std::string_view text) {
    // One message is one line: a text from the save or the player can forge neither a line nor a
    // terminal's escape sequence.
    if (HasControls(text))
        TheLogger().logger->log(ToSpd(level), EscapeControls(text));
    else
        TheLogger().logger->log(ToSpd(level), text);
}
void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void SetStderrEnabled(bool enabled) {
    auto& logger = TheLogger();
    // Detaching first keeps a second call with true from adding the sink twice, which would print
    // each message twice.
    logger.Detach(logger.stderrSink);
    if (enabled)
        logger.Attach(logger.stderrSink);
}

bool AttachFile(const std::filesystem::path& file) {
    // The previous file is let go before the new one is tried, so after a failure no log file is
    // attached.
    DetachFile();
    ::mkdir(file.parent_path().c_str(), 0700);
    // Never through a link: one planted in the folder would make the game append where it points.
    // Without blocking: opening a FIFO for writing waits for a reader that may never come.
    const int fd = ::open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        Error(std::string("Cannot open the log file ") + file.string() + ": " +
              std::strerror(errno));
        return false;
    }
    struct stat status {};
    // Checks the opened descriptor, not the path, so the answer is about the very file that will
    // be written. A device, or a FIFO that has a reader, can be opened and is turned away here.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        Error("Cannot open the log file " + file.string() + ": it is not a regular file");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here the sink owns the descriptor; the failure branch above has to close it itself.
    auto sink = std::make_shared<FileSink>(fd);
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    TheLogger().fileSink = sink;
    TheLogger().Attach(sink);
    return true;
}

void DetachFile() {
    auto& logger = TheLogger();
    if (!logger.fileSink)
        return;
    logger.Detach(logger.fileSink);
    // Drops the log's own reference after the logger's; with the last one gone the sink closes the
    // file.
    logger.fileSink.reset();
}

}  // namespace Log

// Records from construction to destruction. Captures that overlap each have their own sink and
// each get the message.
LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    TheLogger().Attach(_sink);
}

LogCapture::~LogCapture() {
    TheLogger().Detach(_sink);
}

const std::vector<LogLine>& LogCapture::Lines() const {
    // This is the live list, not a snapshot: later messages extend it and Clear empties it.
    return _sink->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Level and fragment must match on the same line.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(Lines().begin(), Lines().end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the fragment twice counts once, and an empty
// fragment matches every line.
size_t LogCapture::Count(std::string_view fragment) const {
    return static_cast<size_t>(std::count_if(
        Lines().begin(), Lines().end(),
        [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; }));
}

// The sink stays attached, so recording goes on with an empty list.
void LogCapture::Clear() {
    _sink->lines.clear();
}

}  // namespace Engine
