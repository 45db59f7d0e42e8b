#pragma once
// The base of the game's full-screen pages: freezing switches off the pointer hit testing of
// the page's own object tree.

#include "engine/reflect/class_builder.h"
#include "framework/controller.h"

class Base : public Controller {
public:
    void Freeze() override;
    void Unfreeze() override;

    static void Bind(Engine::ClassBuilder<Base>& c) { c.Base<Controller>(); }
};
