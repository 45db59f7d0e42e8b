// What the page's script may ask of the running game, as a player sees it: the page, the
// dialogs, where the buttons bound to a handler are, whether a text shows, how many frames ran. The
// browser test drives the game through real pointer and touch events at these places.

#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/game_probe.h"
#include "engine/core/world.h"

namespace {

// The answer stays readable until the next question.
const char* Answer(const nlohmann::json& value) {
    static std::string text;
    text = value.dump();
    return text.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kiln_probe_page() {
    const auto page = Kiln::App::GameProbe::CurrentPage(Engine::World::Current());
    return Answer(page ? nlohmann::json(*page) : nlohmann::json());
}

EMSCRIPTEN_KEEPALIVE const char* kiln_probe_dialogs() {
    return Answer(Kiln::App::GameProbe::OpenDialogs(Engine::World::Current()));
}

// Centres in canvas units: 750 x 1334, origin bottom left, y up.
EMSCRIPTEN_KEEPALIVE const char* kiln_probe_buttons(const char* handler) {
    nlohmann::json centres = nlohmann::json::array();
    for (const auto& centre :
         Kiln::App::GameProbe::ButtonsBoundTo(Engine::World::Current(), handler))
        centres.push_back({centre.x, centre.y});
    return Answer(centres);
}

// Frames run so far: an idle page runs none.
EMSCRIPTEN_KEEPALIVE double kiln_probe_frames() {
    return static_cast<double>(Engine::World::Current().FrameCount());
}

EMSCRIPTEN_KEEPALIVE int kiln_probe_shows_text(const char* text) {
    return Kiln::App::GameProbe::ShowsText(Engine::World::Current(), text, nullptr,
                                           Kiln::App::GameProbe::TextMatch::Part)
               ? 1
               : 0;
}

}  // extern "C"
