#pragma once
// Component classes that layouts in the tests name, registered under "Test.*", and a folder of
// resource files mounted as the assets.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/math/vectors.h"
#include "engine/reflect/class_builder.h"
#include "support/temp_dir.h"
#include "world_fixture.h"

namespace Testing {

class Label : public Engine::Component {
public:
    std::string text;
    int size = 0;
    Engine::Vector2 offset;
    static void Bind(Engine::ClassBuilder<Label>& c) {
        c.Field("text", &Label::text).Field("size", &Label::size).Field("offset", &Label::offset);
    }
};

class Button : public Engine::Component {
public:
    Engine::Event onClick;
    static void Bind(Engine::ClassBuilder<Button>& c) { c.Field("onClick", &Button::onClick); }
};

class Counter : public Engine::Component {
public:
    Counter() { ++constructed; }
    static inline int constructed = 0;
};

class Screen : public Engine::Component {
public:
    Engine::Weak<Engine::SceneObject> header;
    Engine::Weak<Label> title;
    std::vector<Engine::Weak<Label>> labels;
    Engine::Weak<Counter> counter;
    int backs = 0;
    int page = -1;
    bool fieldsSetBeforeCreated = false;

    void OnClickBack() { ++backs; }
    void OnPage(int value) { page = value; }

    static void Bind(Engine::ClassBuilder<Screen>& c) {
        c.Field("_header", &Screen::header)
            .Optional()
            .Field("_title", &Screen::title)
            .Optional()
            .Field("_labels", &Screen::labels)
            .Handler("OnClickBack", &Screen::OnClickBack)
            .Handler("OnPage", &Screen::OnPage)
            .Inject("_counter", &Screen::counter)
            .PrefabPath("Prefabs/Test/ScreenController");
    }

protected:
    void OnCreated() override { fieldsSetBeforeCreated = title && header; }
};

// Inherits Screen's bindings; declares no source path of its own.
class SpecialScreen : public Screen {
public:
    static void Bind(Engine::ClassBuilder<SpecialScreen>& c) { c.Base<Screen>(); }
};

// A view that cannot work without its title: layouts must bind it, as every reference not
// marked optional.
class TitledView : public Engine::Component {
public:
    Engine::Weak<Label> title;
    std::string picture;
    static void Bind(Engine::ClassBuilder<TitledView>& c) {
        c.Field("_title", &TitledView::title)
            .Field("picture", &TitledView::picture)
            .Asset(Engine::Resources::ResourceKind::Picture);
    }
};

// A folder of resource files, mounted for the test and unmounted after it. It lies one level
// down in a temporary folder, so that a test may write a file just outside it.
class AssetFolder {
public:
    AssetFolder() : _path(_dir.Path() / "assets") {
        std::filesystem::create_directories(_path);
        Engine::Resources::MountFolder(_path);
    }
    ~AssetFolder() { Engine::Resources::UnmountAll(); }

    void Write(const std::string& relativePath, const std::string& content) const {
        const auto file = _path / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    TempDir _dir;
    std::filesystem::path _path;
};

}  // namespace Testing
