#pragma once
// The shared player a sound component uses: the injected one, else the app container's, which
// is then kept. None, with an error naming the component, when neither exists.

#include <string_view>

#include "engine/core/weak.h"
#include "engine/di/container.h"
#include "engine/log/log.h"

namespace Kiln::Sound {

template <class Manager>
Manager* InjectedOrShared(Engine::Weak<Manager>& injected, std::string_view user) {
    if (!injected)
        injected = Engine::Container::App().Get<Manager>();
    if (!injected)
        Engine::Log::Error(std::string(user) + ": no sound player to play through");
    return injected.Get();
}

}  // namespace Kiln::Sound
