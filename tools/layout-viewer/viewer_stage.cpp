#include "layout-viewer/viewer_stage.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/async/task.h"
#include "engine/context/app_context.h"
#include "engine/di/container.h"
#include "engine/layout/layout_cache.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/pictures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/controller.h"
#include "framework/controller_loader.h"
#include "framework/modal_view_controller.h"
#include "framework/replacing_navigator.h"
#include "layout-viewer/viewer_parameters.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/game_classes.h"
#include "screens/shell/manager_installer.h"
#include "screens/shell/master_data_preload.h"
#include "state/game_data.h"

namespace Kiln::LayoutViewer {

// The shell's part: the root controller, a full-screen canvas, and the navigator of pages.
class ViewerHost final : public Controller {
public:
    Navigator* AsNavigator() override { return navigator.get(); }
    std::unique_ptr<ReplacingNavigator> navigator;
};

namespace {

// An empty file gives an empty string; none means only that the file could not be opened.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Anchors from 0,0 to 1,1 with a zero size delta stretch the root over its whole parent area. The
// scene object owns the host, so the returned reference is good only while that object lives.
ViewerHost& CreateHost() {
    auto& root = Engine::SceneObject::Create("LayoutViewer");
    root.Rect().anchorMin = {0, 0};
    root.Rect().anchorMax = {1, 1};
    root.Rect().sizeDelta = {0, 0};
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::GraphicRaycaster>();
    auto& host = root.AddComponent<ViewerHost>();
    host.navigator = std::make_unique<ReplacingNavigator>(host, root);
    return host;
}

// The controller class on the layout's root, none for a plain view.
std::optional<ControllerClass> RootController(const Engine::Layout& layout) {
    for (const auto& node : layout.Nodes()) {
        // A parent of -1 marks a root node; controllers deeper in the layout do not decide how it
        // is shown.
        if (node.parent != -1)
            continue;
        for (const auto& component : node.components) {
            if (component.type && component.type->IsA(typeid(Controller)))
                return ControllerClass::FindByName(component.type->QualifiedName());
        }
    }
    return std::nullopt;
}

// `loaded` is a reference kept across the co_await, so its target must outlive the routine. `then`
// runs after a failed load too, which lets Show report the failure.
Engine::Task<> PreloadMaster(bool& loaded, std::function<void()> then) {
    auto& container = Engine::Container::App();
    auto* resources = container.Get<Kiln::Master::ResourceManagerComponent>();
    auto* master = container.Get<Kiln::Master::MasterManagerComponent>();
    loaded = co_await Kiln::Master::PreloadAllMasterData(*resources, *master);
    then();
}

}  // namespace

std::unique_ptr<Stage> Stage::Open(const Options& options, std::string& error) {
    // The constructor is private, so make_unique cannot be used. From here on, an early return
    // destroys the stage, and its destructor undoes the mounts made so far.
    std::unique_ptr<Stage> stage(new Stage(options));
    // The loose folders rather than the pack: pictures rebuilt into the assets folder show
    // without packing again, and the layouts mounted last win over the built copies.
    if (!Engine::Resources::MountFolder(options.assets)) {
        error = fmt::format("the game's assets are not in {} (give --assets DIR)",
                            options.assets.string());
        return nullptr;
    }
    if (!Engine::Resources::MountFolder(options.layouts)) {
        error =
            fmt::format("the layouts are not in {} (give --layouts DIR)", options.layouts.string());
        return nullptr;
    }
    // This must come before ReadSave, which writes the save into the installed store.
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    if (!stage->ReadSave(error))
        return nullptr;

    Kiln::Controllers::Main::RegisterGameClasses();
    auto& container = Engine::Container::App();
    Kiln::Installers::ManagerInstaller::InstallBindings(container);
    container.Start();
    return stage;
}

Stage::~Stage() {
    // The members still exist while this body runs, which matters because the objects' routine and
    // callbacks refer to the stage.
    Engine::AppContext::Current().DestroyObjects();
    SaveData::GameData::DropInstance();
    Engine::Resources::UnmountAll();
}

bool Stage::ReadSave(std::string& error) const {
    // The old instance goes before anything can fail, so state built from an earlier save is not
    // kept. If the new file is then rejected, the store still holds the last accepted text.
    SaveData::GameData::DropInstance();
    if (_options.save.empty())
        return true;
    const auto text = ReadText(_options.save);
    if (!text) {
        error = fmt::format("cannot read the save {}", _options.save.string());
        return false;
    }
    // With exceptions off, broken JSON gives a discarded value, which is not an object either, so
    // the one test below covers both bad syntax and a document such as an array.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        error = fmt::format("the save {} is not a JSON object", _options.save.string());
        return false;
    }
    Engine::Preferences::Current().SetString(SaveData::GameData::SaveKey, *text);
    return true;
}

void Stage::Start() {
    _host = &CreateHost();
    _host->StartRoutine(PreloadMaster(_masterLoaded, [this] { Show(); }));
}

void Stage::Reload() {
    // Before the master data is in, the first Show is still to come and reads the files then.
    if (!_masterLoaded)
        return;
    Engine::Log::Info(fmt::format("layout viewer: showing {} again", _options.layout));
    Engine::Pictures::ClearCache();
    Engine::LayoutCache::Invalidate();
    std::string error;
    // A save that cannot be read, perhaps caught half-written, is only logged; the layout is shown
    // again regardless.
    if (!ReadSave(error))
        Engine::Log::Error(error);
    Show();
}

void Stage::Show() {
    if (!_masterLoaded) {
        Failed("the master data did not load");
        return;
    }
    // A controller may finish loading frames later, so the state stays Preparing until Showed or
    // Failed runs.
    _state = State::Preparing;
    // Looking the file up first separates a wrong path, reported with both folders, from a file
    // that exists but does not load.
    if (!Engine::Resources::FindResource(_options.layout,
                                         Engine::Resources::ResourceKind::Layout)) {
        Failed(fmt::format("no layout '{}' in {} or the assets in {}", _options.layout,
                           _options.layouts.string(), _options.assets.string()));
        return;
    }
    const auto layout = Engine::Resources::Load<Engine::Layout>(_options.layout);
    if (!layout) {
        Failed(fmt::format("the layout '{}' does not load (the line above says why)",
                           _options.layout));
        return;
    }
    if (const auto type = RootController(*layout))
        ShowController(*type);
    else
        ShowView(*layout);
}

void Stage::ShowView(const Engine::Layout& layout) {
    Engine::InstantiateOptions where;
    where.parent = &_host->Owner();
    // The new view is instantiated before Showed removes the old one.
    Showed(Engine::Container::App().Instantiate(layout, where), Replaced::Here);
}

void Stage::ShowController(const ControllerClass& type) {
    std::string error;
    auto parameters = BuildParameters(_options.parameters, error);
    if (!parameters) {
        Failed(error);
        return;
    }
    // Captures only the stage, so the copies held by either loader stay usable after this method
    // returns.
    auto failed = [this] {
        Failed(fmt::format("the controller of '{}' did not load", _options.layout));
    };
    // A dialog is opened by its class, not by the layout path, so a differing path is warned
    // about. A class without a path also differs, since an empty optional never equals a string.
    if (type.Info()->IsA(typeid(ModalViewController))) {
        if (type.PrefabPath() != _options.layout)
            Engine::Log::Warning(fmt::format("{} opens from its own layout {}", type.FullName(),
                                             type.PrefabPath().value_or("(none)")));
        ModalOptions options;
        options.parent = _host;
        options.parameters = std::move(parameters);
        options.onLoad = [this](ModalViewController* dialog) {
            Showed(dialog->Owner(), Replaced::Here);
        };
        options.onError = failed;
        ModalViewController::ShowModal(type, std::move(options), [](Controller&) { return true; });
        return;
    }
    ControllerLoader::Instance()->LoadLocalPrefabController(
        _options.layout, &_host->Owner(), std::move(parameters),
        [this](Controller* page) {
            // A page the navigator shows replaces the page before it the way the game does.
            const Controller* before = _host->navigator->currentPage.Get();
            // Read before presenting, which may change currentPage. On a page's reload, the
            // current page's owner is _shown, so the navigator replaces it. On the first show, or
            // after a plain view, there is no such match, and Showed removes whatever is left.
            const bool pageBefore = before && &before->Owner() == _shown.Get();
            Showed(page->Owner(), pageBefore ? Replaced::ByNavigator : Replaced::Here);
            _host->navigator->PresentLoadedViewController(*page, false, nullptr);
        },
        failed);
}

void Stage::Showed(Engine::SceneObject& shown, Replaced replaced) {
    // _shown is weak, so an object already gone, such as a dialog the user closed, reads as null
    // and is skipped.
    if (auto* old = _shown.Get(); old && old != &shown && replaced == Replaced::Here) {
        if (auto* dialog = old->GetComponent<ModalViewController>())
            dialog->Dismiss();
        else
            old->Destroy();
    }
    _shown = &shown;
    _state = State::Shown;
}

// _shown keeps pointing at the last layout that showed, so the next success can still replace it.
void Stage::Failed(const std::string& why) {
    Engine::Log::Error(fmt::format("layout viewer: {}", why));
    _state = State::Failed;
}

}  // namespace Kiln::LayoutViewer
