/*
 * Writes small resource files into an asset folder, loads them by path and checks the type, the
 * identity and the log output of what comes back. Layouts pass through LayoutCache, which keeps
 * them between loads, so several tests compare addresses: the same address means the kept layout,
 * another one a new read. The cache drops entries when told that a file changed, when a folder is
 * mounted, or by age when another layout is read. The last tests cover refused paths and loads
 * that finish on a later frame.
 */
#include "engine/layout/layout_resource.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/layout/layout_cache.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "layout_fixture.h"

using Engine::Bytes;
using Engine::DataAsset;
using Engine::Layout;
using Engine::SceneLayout;
namespace Resources = Engine::Resources;

namespace {

class ResourceLoad : public Testing::WorldTest {
protected:
    ResourceLoad() {
        assets.Write("Prefabs/Card.json", R"({"kind": "layout", "root": {"name": "Card"}})");
        assets.Write("Scenes/Main.json",
                     R"({"kind": "scene", "roots": [{"name": "A"}, {"name": "B"}]})");
        assets.Write("MasterDatabase.json",
                     R"({"types": [{"type": "CharacterForm", "ids": [1, 2]}]})");
        assets.Write("Master/CharacterForm.1.bytes", std::string("\x81\xa2id\x01", 5));
        assets.Write("Prefabs/Broken.json", R"({"kind": "layout", "root": {"name": 1}})");
    }
    Testing::AssetFolder assets;
};

}  // namespace

TEST_F(ResourceLoad, EachKindLoadsAsItselfAndNothingElse) {
    // Paths carry no extension: the requested type decides whether the .json or the .bytes file is
    // read.
    auto layout = Resources::Load<Layout>("Prefabs/Card");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->Nodes().front().name, "Card");
    auto scene = Resources::Load<SceneLayout>("Scenes/Main");
    ASSERT_TRUE(scene);
    // The two roots of a scene stand side by side in one node list, with no common parent added.
    EXPECT_EQ(scene->layout.Nodes().size(), 2u);
    auto data = Resources::Load<DataAsset>("MasterDatabase");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->json["types"][0]["ids"][1], 2);
    auto bytes = Resources::Load<Bytes>("Master/CharacterForm.1");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->data.size(), 5u);

    // Started after the loads that succeed, so it holds only what the refusals below report.
    Engine::LogCapture log;
    EXPECT_FALSE(Resources::Load<SceneLayout>("Prefabs/Card")) << "a layout asked for as a scene";
    EXPECT_FALSE(Resources::Load<Layout>("Scenes/Main")) << "a scene asked for as a layout";
    EXPECT_FALSE(Resources::Load<Layout>("MasterDatabase")) << "a data asset asked for as a layout";
    EXPECT_FALSE(Resources::Load<DataAsset>("Prefabs/Card")) << "a layout asked for as data";
    EXPECT_FALSE(Resources::Load<Bytes>("Prefabs/Card")) << "no .bytes file there";
    EXPECT_FALSE(Resources::Load<Layout>("Prefabs/Missing"));
    // A missing resource is a warning. A malformed one is an error that names the file and the
    // place inside it.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no layout resource at 'Prefabs/Missing'"));
    EXPECT_FALSE(Resources::Load<Layout>("Prefabs/Broken"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Prefabs/Broken.json: root: name"));
}

// A layout is read once and kept until its file, a prefab it instances or the mounts change.
TEST_F(ResourceLoad, LayoutsAreKeptUntilTheirFilesAreInvalidated) {
    assets.Write("Prefabs/Deck.json",
                 R"({"kind": "layout", "root": {"name": "Deck", "children": [
                     {"name": "Top", "prefab": "Prefabs/Card"}]}})");
    // Returns the address of the node list as a mark of identity. The layout itself is let go on
    // return, so the pointers are compared and not followed.
    const auto nodesOf = [](std::string_view path) {
        const auto layout = Resources::Load<Layout>(path);
        return layout ? &layout->Nodes() : nullptr;
    };
    const auto* card = nodesOf("Prefabs/Card");
    const auto* deck = nodesOf("Prefabs/Deck");
    ASSERT_TRUE(card && deck);
    EXPECT_EQ(nodesOf("Prefabs/Card"), card) << "kept, not read again";

    assets.Write("Prefabs/Card.json", R"({"kind": "layout", "root": {"name": "Card2"}})");
    EXPECT_EQ(nodesOf("Prefabs/Card"), card) << "a change on disk is not seen until told";
    // Neither layout uses this path, so both stay. The address of the deck proves it.
    Engine::LayoutCache::Invalidate("Prefabs/Other");
    EXPECT_EQ(nodesOf("Prefabs/Deck"), deck);

    // The extension is accepted here although loads leave it out. Dropping the card takes the deck
    // with it, since the deck was built from the card's old contents.
    Engine::LayoutCache::Invalidate("Prefabs/Card.json");
    EXPECT_EQ(Engine::LayoutCache::Size(), 0u) << "the deck instances the card";
    const auto card2 = Resources::Load<Layout>("Prefabs/Card");
    ASSERT_TRUE(card2);
    EXPECT_EQ(card2->Nodes()[0].name, "Card2");
    const auto deck2 = Resources::Load<Layout>("Prefabs/Deck");
    ASSERT_TRUE(deck2);
    // The node made from the prefab keeps the name the deck gave it, "Top", and not the "Card2" of
    // the prefab's root.
    EXPECT_EQ(deck2->Nodes()[1].name, "Top");

    // Without a path, all kept layouts are forgotten.
    Engine::LayoutCache::Invalidate();
    EXPECT_EQ(Engine::LayoutCache::Size(), 0u);
    // Fills the cache again, so that the mount below has something to drop.
    nodesOf("Prefabs/Card");
    const Testing::TempDir other;
    ASSERT_TRUE(Resources::MountFolder(other.Path()));
    // Find looks only at what is kept and reads no file, so an empty answer means the entry is
    // gone.
    EXPECT_FALSE(Engine::LayoutCache::Find("Prefabs/Card", Engine::LayoutKind::Layout))
        << "new mounts may hold another file there";
}

// Kept layouts hold their pictures: one not asked for in the last second is forgotten when a
// screen change reads another, so a closed screen's pictures go with its objects.
TEST_F(ResourceLoad, ALayoutNotAskedForInTheLastSecondIsForgottenAtTheNextRead) {
    // This clock moves only through Advance, so the ages of the entries are exact and do not
    // depend on how fast the test runs.
    auto clock = std::make_shared<Engine::VirtualClock>(*Engine::DateTime::FromCivil({2026, 1, 1}));
    Engine::Time::Install(clock);
    for (const char* name : {"Splash", "Title", "Home"}) {
        assets.Write(fmt::format("Prefabs/{}.json", name),
                     fmt::format(R"({{"kind": "layout", "root": {{"name": "{}"}}}})", name));
    }
    const auto nodesOf = [](std::string_view path) {
        const auto layout = Resources::Load<Layout>(path);
        return layout ? &layout->Nodes() : nullptr;
    };
    const auto splash = Resources::Load<Layout>("Prefabs/Splash");  // held: a new read moves
    ASSERT_TRUE(splash);
    const auto* card = nodesOf("Prefabs/Card");
    // Splash and card are asked for at 0 s and the title at 0.8 s. At 1.6 s the card is asked for
    // again, so when Home is read the splash is 1.6 s old and goes, while the title, at 0.8 s,
    // stays. Card, title and Home make 3.
    clock->Advance(0.8);
    nodesOf("Prefabs/Title");
    EXPECT_EQ(Engine::LayoutCache::Size(), 3u) << "all asked for within the second";
    clock->Advance(0.8);
    EXPECT_EQ(nodesOf("Prefabs/Card"), card) << "asked for again: kept";
    EXPECT_EQ(Engine::LayoutCache::Size(), 3u) << "nothing is forgotten without a read";
    nodesOf("Prefabs/Home");
    EXPECT_EQ(Engine::LayoutCache::Size(), 3u) << "the splash is forgotten";
    EXPECT_FALSE(Engine::LayoutCache::Find("Prefabs/Splash", Engine::LayoutKind::Layout));
    EXPECT_NE(nodesOf("Prefabs/Splash"), &splash->Nodes()) << "read again";
    // Takes the clock out again, since it was installed for the whole process and not just for
    // this test.
    Engine::Time::Install(nullptr);
}

TEST_F(ResourceLoad, PathsThatLeaveTheAssetsAreRefused) {
    // The file really exists outside the asset folder, so the refusal cannot be a plain "not
    // found".
    assets.Write("../outside.json", R"({"kind": "layout", "root": {"name": "Out"}})");
    // Covers a step up at the start, an absolute path, a step up in the middle and an empty
    // segment. The last one would not leave the assets and Card exists, so it is refused for its
    // form alone.
    for (const char* path :
         {"../outside", "/etc/passwd", "Prefabs/../../outside", "Prefabs//Card"}) {
        Engine::LogCapture log;
        EXPECT_FALSE(Resources::Load<Layout>(path)) << path;
        EXPECT_FALSE(Resources::Load<Bytes>(path)) << path;
        EXPECT_GE(log.Lines().size(), 1u) << path;
    }
}

TEST_F(ResourceLoad, AsyncLoadsCompleteOnALaterFrameAndResumeTheirRoutine) {
    auto pending = Resources::LoadAsync<Layout>("Prefabs/Card");
    // A load that finds nothing has to complete as well, with an empty result, or a routine
    // awaiting it would hang.
    auto missing = Resources::LoadAsync<Layout>("Prefabs/Missing");
    EXPECT_FALSE(pending.IsDone());

    auto& host = Engine::SceneObject::Create("host").AddComponent<Testing::Counter>();
    std::string loadedName;
    // The routine reaches its co_await inside this call and stops there, so the name is still
    // empty when it is checked before the frame.
    host.StartRoutine([](std::string& name) -> Engine::Task<> {
        const auto loaded = co_await Resources::LoadAsync<Layout>("Prefabs/Card");
        name = loaded ? loaded->Nodes().front().name : "none";
    }(loadedName));
    EXPECT_TRUE(loadedName.empty());
    // One frame completes both loads and also resumes the routine that awaited a third.
    runner.RunFrames(1);
    ASSERT_TRUE(pending.IsDone());
    EXPECT_TRUE(pending.Result());
    ASSERT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.Result());
    EXPECT_EQ(loadedName, "Card");
}
