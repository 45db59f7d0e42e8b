#pragma once
// What the viewer shows, the way the game shows it: the game's classes and managers, the master
// data preloaded, the player's state from a save, and one layout under a host that stands in
// for the game's shell. A controller's layout goes through the framework's loader with its
// parameters (a dialog opens over the host, a page through the host's navigator); any other
// layout is instantiated under the host's canvas. A layout that fails to show leaves the last
// one that showed on screen.

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/layout/layout.h"
#include "framework/controller_class.h"
#include "layout-viewer/viewer_options.h"

namespace Kiln::LayoutViewer {

class ViewerHost;

class Stage {
public:
    enum class State { Preparing, Shown, Failed };

    // Mounts the assets folder with the loose layouts over it, puts the save in an in-memory store
    // and fills the app's container as the game does. None, with the reason, when that fails.
    static std::unique_ptr<Stage> Open(const Options& options, std::string& error);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Preloads the master data, then shows the layout; frames must run for both.
    void Start();
    // Everything a change on disk may have made stale is dropped here, then the layout is shown
    // again.
    void Reload();

    // Preparing while the master data or a controller loads; Failed when the last attempt did.
    State Current() const { return _state; }

private:
    explicit Stage(Options options) : _options(std::move(options)) {}
    bool ReadSave(std::string& error) const;
    void Show();
    // Who takes what showed before off the screen: a dialog closes, anything else goes.
    enum class Replaced { Here, ByNavigator };
    void Showed(Engine::SceneObject& shown, Replaced replaced);
    void Failed(const std::string& why);
    void ShowView(const Engine::Layout& layout);
    void ShowController(const ControllerClass& type);

    Options _options;
    ViewerHost* _host = nullptr;
    Engine::Weak<Engine::SceneObject> _shown;
    State _state = State::Preparing;
    bool _masterLoaded = false;
};

}  // namespace Kiln::LayoutViewer
