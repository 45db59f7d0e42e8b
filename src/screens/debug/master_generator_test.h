#pragma once
// A debug screen of the master data: steps a record id, preloads that rank record, and shows
// what the master database lists. No game screen opens it.

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/base.h"
#include "master/asset_info.h"
#include "screens/common/master/master_manager_component.h"

namespace Kiln::Controllers::Main {

class MasterGeneratorTest final : public Base {
public:
    void OnWillAppear() override;

    void OnChangeId();
    void OnPressIncrementButton();
    void OnPressDecrementButton();
    void OnPressLoadFormButton();
    void OnPressShowButton();
    void OnPressShowAllButton();

    // "<class name> の件数 <count>" and a line break, for one database entry.
    static std::string GetAssetInfo(const Kiln::Databases::AssetInfo& entry);

    int32_t Id() const { return _id; }

    static void Bind(Engine::ClassBuilder<MasterGeneratorTest>& c) {
        c.Base<Base>()
            .Field("_idInputField", &MasterGeneratorTest::_idInputField)
            .Field("_textArea", &MasterGeneratorTest::_textArea)
            .Handler("OnPressIncrementButton", &MasterGeneratorTest::OnPressIncrementButton)
            .Handler("OnPressDecrementButton", &MasterGeneratorTest::OnPressDecrementButton)
            .Handler("OnPressLoadFormButton", &MasterGeneratorTest::OnPressLoadFormButton)
            .Handler("OnPressShowButton", &MasterGeneratorTest::OnPressShowButton)
            .Handler("OnPressShowAllButton", &MasterGeneratorTest::OnPressShowAllButton)
            .Inject("_masterManager", &MasterGeneratorTest::_masterManager)
            .PrefabPath("Prefabs/Main/MasterGeneratorTestController");
    }

private:
    Engine::Task<> LoadForm(int32_t id);
    void ShowText(std::string text);

    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Engine::Text> _idInputField;
    Engine::Weak<Engine::Text> _textArea;
    int32_t _id = 0;
};

}  // namespace Kiln::Controllers::Main
