/*
 * Sends log lines through one shared spdlog logger to whichever sinks are attached at that moment:
 * standard error, at most one file, and one recording sink for each living LogCapture. Attaching
 * and detaching edit the logger's own sink list, so a change applies from the next line on. Each
 * sink formats for itself: standard error shows level and text, the file adds a timestamp, and a
 * capture keeps the bare text with its level.
 */
#include "engine/log/log.h"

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
    return spdlog::level::err;
}

// Folds spdlog's wider scale into three levels: critical becomes Error, while debug and trace
// become Info.
LogLevel FromSpd(spdlog::level::level_enum level) {
    if (level >= spdlog::level::err)
        return LogLevel::Error;
    if (level == spdlog::level::warn)
        return LogLevel::Warning;
    return LogLevel::Info;
}

struct Logger {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> stderrSink;
    std::shared_ptr<spdlog::sinks::sink> fileSink;

    Logger() {
        stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        stderrSink->set_pattern("[%l] %v");
        logger = std::make_shared<spdlog::logger>("debug", stderrSink);
        logger->set_level(spdlog::level::info);
        // Info is also the lowest level let through, so every accepted line is flushed at once.
        logger->flush_on(spdlog::level::info);
    }

    void Attach(const std::shared_ptr<spdlog::sinks::sink>& sink) {
        logger->sinks().push_back(sink);
    }

    // Removes every entry equal to the sink; one that is not attached changes nothing.
    void Detach(const std::shared_ptr<spdlog::sinks::sink>& sink) {
        auto& sinks = logger->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    }
};

// Built on first use, so logging needs no set-up call.
Logger& TheLogger() {
    static Logger instance;
    return instance;
}

}  // namespace

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view that spdlog owns only for this call, so the text is copied.
        lines.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

// Appends to a descriptor the log opened itself (spdlog's file sink would follow links).
class FileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit FileSink(int fd) : _fd(fd) {}
    // The descriptor closes when the last owner lets go; DetachFile drops both the logger's
    // reference and the one in fileSink.
    ~FileSink() override { ::close(_fd); }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        // A write may take part of the line: if 60 of 100 bytes go out, the next pass sends the
        // other 40. An interrupted call adds nothing and is repeated; another error drops the rest
        // of the line.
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
    // The text is passed as a finished message, so braces in it are not read as format fields.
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
    // Detaching first keeps a repeated enable from attaching the sink twice and doubling each
    // line.
    logger.Detach(logger.stderrSink);
    if (enabled)
        logger.Attach(logger.stderrSink);
}

bool AttachFile(const std::filesystem::path& file) {
    // The previous file goes first, so a failed open leaves no file attached and its error goes to
    // the remaining sinks.
    DetachFile();
    ::mkdir(file.parent_path().c_str(), 0700);
    // Never through a link: one planted in the folder would make the game append where it points.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Error(std::string("Cannot open the log file ") + file.string() + ": " +
              std::strerror(errno));
        return false;
    }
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
    logger.fileSink.reset();
}

}  // namespace Log

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    TheLogger().Attach(_sink);
}

LogCapture::~LogCapture() {
    // The logger shares ownership of the sink, so without this it would go on recording after the
    // capture is gone.
    TheLogger().Detach(_sink);
}

// Refers to the live list: later lines and Clear change what the caller sees.
const std::vector<LogLine>& LogCapture::Lines() const {
    return _sink->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(Lines().begin(), Lines().end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
size_t LogCapture::Count(std::string_view fragment) const {
    return static_cast<size_t>(std::count_if(
        Lines().begin(), Lines().end(),
        [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; }));
}

void LogCapture::Clear() {
    _sink->lines.clear();
}

}  // namespace Engine
