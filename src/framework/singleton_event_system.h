#pragma once
// Placed beside the user-interface event system: keeps that object alive across scene changes
// and unique.

#include "framework/persistent_singleton.h"

class SingletonEventSystem final : public PersistentSingleton<SingletonEventSystem> {};
