#pragma once
// Marks the control that a gamepad's Start button presses (the menu's), wherever the focus is,
// as long as a tap could reach it.

#include "engine/core/component.h"
#include "engine/reflect/class_builder.h"

namespace Engine {

class MenuShortcut : public Component {
public:
    static void Bind(ClassBuilder<MenuShortcut>&) {}
};

}  // namespace Engine
