/*
 * Drives a debug screen for the master data in two separate ways. The id buttons change _id and
 * mirror it into the input field, and the load button preloads the rank record of that id through
 * the injected manager. The two show buttons read the database through a ResourceManager of their
 * own and print record counts, so they work without the injected manager.
 */
#include "screens/debug/master_generator_test.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "master/form.h"
#include "master/rank_form.h"
#include "master/resource_manager.h"

namespace Kiln::Controllers::Main {

namespace {

using Kiln::Entities::Forms::ClassNameOf;
using Kiln::Entities::Forms::RankForm;

// Filled during static initialisation, so GetResourcePath must not depend on another source file's
// non-local statics, whose order is not fixed.
const std::string DatabaseName = Kiln::Databases::Database::GetResourcePath();

}  // namespace

void MasterGeneratorTest::OnWillAppear() {
    _id = 1;
    OnChangeId();
}

// _id is the source and the field only mirrors it, so each change of _id must be followed by this
// call.
void MasterGeneratorTest::OnChangeId() {
    _idInputField->text = std::to_string(_id);
}

void MasterGeneratorTest::OnPressIncrementButton() {
    ++_id;
    OnChangeId();
}

void MasterGeneratorTest::OnPressDecrementButton() {
    --_id;
    OnChangeId();
}

void MasterGeneratorTest::OnPressLoadFormButton() {
    StartRoutine(LoadForm(_id));
}

// The id comes by value, so pressing the id buttons during the wait does not change which record
// is loaded.
Engine::Task<> MasterGeneratorTest::LoadForm(int32_t id) {
    auto* manager = _masterManager.Get();
    if (!manager) {
        Engine::Log::Error("MasterGeneratorTest: no master manager was injected");
        co_return;
    }
    auto preload = manager->Preload<int32_t, RankForm>(id);
    auto loaded = Engine::WaitUntil([preload] { return preload->done; });
    co_await loaded;
    // Checked again because the manager may have gone during the wait.
    if (_masterManager)
        _masterManager->Get<int32_t, RankForm>(id);
}

void MasterGeneratorTest::OnPressShowButton() {
    const auto database = Kiln::Master::ResourceManager().LoadDatabase();
    if (!database)
        return;
    const auto* entry = database->Get<RankForm>();
    // With no rank entry in the database the text area keeps what it showed before.
    if (!entry)
        return;
    ShowText(fmt::format("{0} を読み込みました\n{1} の件数 {2}", DatabaseName,
                         ClassNameOf(entry->type), entry->Ids().size()));
}

// Lists every entry under the heading, which is what a reader of this screen wants to see.
void MasterGeneratorTest::OnPressShowAllButton() {
    const auto database = Kiln::Master::ResourceManager().LoadDatabase();
    if (!database)
        return;
    std::string text = fmt::format("{0} を読み込みました\n", DatabaseName);
    for (const auto& entry : database->Assets())
        text += GetAssetInfo(entry);
    ShowText(std::move(text));
}

std::string MasterGeneratorTest::GetAssetInfo(const Kiln::Databases::AssetInfo& entry) {
    return fmt::format("{0} の件数 {1}\n", ClassNameOf(entry.type), entry.Ids().size());
}

void MasterGeneratorTest::ShowText(std::string text) {
    _textArea->text = std::move(text);
}

}  // namespace Kiln::Controllers::Main
