/*
 * Reads a stored volume and returns a number from 0 to 1 whatever the store holds. A missing key
 * gives 1 without a warning, a value kept as text is parsed, and anything else that is not a
 * number gives 1 with warnings. NaN marks "no number" between these steps.
 */
#include "sound/audio_volume.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"

namespace Kiln::Sound {

namespace {
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// A value written as text still means its number when it is one.
float FromText(const std::string& text) {
    float value = NotANumber;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "0.5" gives 0.5, while "0.5x" and an empty text give
    // NaN.
    return error == std::errc() && end == text.data() + text.size() ? value : NotANumber;
}
}  // namespace

float StoredVolume(std::string_view key) {
    auto& store = Engine::Preferences::Current();
    if (!store.HasKey(key))
        return 1;
    // NaN as the default tells an unreadable value apart from a real 0 or 1.
    float volume = store.GetFloat(key, NotANumber);
    if (std::isnan(volume)) {
        const std::string text = store.GetString(key);
        volume = FromText(text);
        Engine::Log::Warning(fmt::format("{} is stored as \"{}\" instead of a number", key, text));
    }
    if (std::isnan(volume)) {
        Engine::Log::Warning(fmt::format("{} is not a number; the volume stays 1", key));
        return 1;
    }
    // NaN has to be ruled out before this, as clamp would let it through. A stored 1.5 becomes 1
    // and -0.2 becomes 0, both with a warning.
    const float kept = std::clamp(volume, 0.0f, 1.0f);
    if (kept != volume)
        Engine::Log::Warning(
            fmt::format("{} {} is outside 0..1; the volume is {}", key, volume, kept));
    return kept;
}

}  // namespace Kiln::Sound
