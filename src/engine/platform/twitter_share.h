#pragma once
// Sharing a text, with or without a picture file, through whatever the platform offers. The
// variant in use is installed at start-up; without one the game uses TwitterShareOther, which
// only writes to the debug log (headless runs and tests).

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Platform {

class ITwitterShare {
public:
    virtual ~ITwitterShare() = default;
    virtual void Tweet(const std::string& text) = 0;
    // `textureUrl`: the path of a picture file; none or empty shares the text alone.
    virtual void Tweet(const std::string& text, const std::optional<std::string>& textureUrl) = 0;
};

class TwitterShareOther final : public ITwitterShare {
public:
    void Tweet(const std::string& text) override;
    // Writes "text: {0}, capture: {1}" to the debug log.
    void Tweet(const std::string& text, const std::optional<std::string>& textureUrl) override;
};

// Remembers every share, for tests.
class RecordingTwitterShare final : public ITwitterShare {
public:
    struct Call {
        std::string text;
        std::optional<std::string> textureUrl;
        bool operator==(const Call&) const = default;
    };

    void Tweet(const std::string& text) override;
    void Tweet(const std::string& text, const std::optional<std::string>& textureUrl) override;

    std::vector<Call> calls;
};

namespace Share {
// The variant in use: TwitterShareOther unless another was installed.
std::shared_ptr<ITwitterShare> Current();
void Install(std::shared_ptr<ITwitterShare> share);
}  // namespace Share

}  // namespace Engine::Platform
