#pragma once
// The archive's pages of four stills, on the shared page builder. The digest pages are made once
// a visit and refilled by the character filter.

#include <string_view>

#include "engine/reflect/class_builder.h"
#include "screens/archive/still_panels.h"
#include "screens/common/views/list_pages.h"

namespace Kiln::Views {

class MainStillPage final : public ListPage<MainStillPage, MainStillPanel> {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/Archive/MainStillPage";
    static void Bind(Engine::ClassBuilder<MainStillPage>&) {}
};

class DigestStillPage final : public ListPage<DigestStillPage, DigestStillPanel> {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/Archive/DigestStillPage";
    static void Bind(Engine::ClassBuilder<DigestStillPage>&) {}
};

}  // namespace Kiln::Views
