#pragma once
// A debug screen of the game data with nothing of its own beyond its layout.

#include "engine/reflect/class_builder.h"
#include "framework/base.h"

namespace Kiln::Controllers::Main {

class GameDataTest final : public Base {
public:
    static void Bind(Engine::ClassBuilder<GameDataTest>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Main/GameDataTestController");
    }
};

}  // namespace Kiln::Controllers::Main
