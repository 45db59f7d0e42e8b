// Pictures come from the assets, which a loose folder lets anyone change: any bytes must be
// refused or decoded within the size a picture may be, never crash or take gigabytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/backends/sdl/offscreen.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/render/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Engine::Log::SetStderrEnabled(false);
        Engine::Graphics::Install(Engine::Sdl::CreateOffscreenRenderer({64, 64}));
        return true;
    }();
    (void)ready;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto sprite = Engine::Pictures::FromBytes(bytes, "fuzz")) {
        const auto side = sprite->texture->Size();
        if (side.w > Engine::Pictures::MaxSide || side.h > Engine::Pictures::MaxSide)
            __builtin_trap();
    }
    return 0;
}
