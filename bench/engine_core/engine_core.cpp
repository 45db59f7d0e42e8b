// The cost of one frame of a populated scene, of keeping a big canvas's draw list, and of
// reading and instantiating a layout.
//   bench_engine_core [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_reader.h"
#include "engine/log/log.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_draw_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"

namespace {

// Measures engine work with Google Benchmark on scenes and layouts made in code. BM_Frame and
// BM_CanvasFrame build a scene, run one frame untimed and then time single frames, while
// BM_ReadLayout and BM_InstantiateLayout share the JSON from LayoutText. Spinner gives frames
// something to update, and Label gives layouts fields and references to fill in. The benchmarks
// that use the current world reset it before and after, since they share it within one process.
class Spinner : public Engine::Component {
public:
    // Asks for the every-frame call; the update itself is one addition, so the frame time is
    // mostly the engine's own.
    Spinner() { SetTicks(Engine::Ticks::Update); }
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

// A component with a text, a number and an object reference, so that a layout has one field of
// each kind to set.
class Label : public Engine::Component {
public:
    std::string text;
    int size = 0;
    Engine::Weak<Engine::SceneObject> next;
    // The names given here are the keys that LayoutText writes under "fields"; a change on one
    // side needs the same on the other.
    static void Bind(Engine::ClassBuilder<Label>& c) {
        c.Field("text", &Label::text).Field("size", &Label::size).Field("next", &Label::next);
    }
};
// Registered while the program's static objects are set up, before main, so the name is known by
// the time a layout mentions it.
const Engine::ClassInfo* const labelClass = Engine::RegisterClass<Label>("Bench.Label");

// 2,000 objects in 100 trees of 20; three of every twenty carry an every-frame component.
void BM_Frame(benchmark::State& state) {
    Engine::World::Current().Reset();
    Engine::HeadlessRunner runner;
    int objects = 0;
    int updating = 0;
    for (int tree = 0; tree < 100; ++tree) {
        auto& root = Engine::SceneObject::Create("Tree");
        ++objects;
        Engine::SceneObject* parent = &root;
        for (int i = 1; i < 20; ++i) {
            // Every fifth node goes back to the root and the others continue the chain, so a tree
            // is four chains under its root: nodes 1 to 4, 5 to 9, 10 to 14 and 15 to 19.
            auto& object = Engine::SceneObject::Create("Node", i % 5 == 0 ? &root : parent);
            parent = &object;
            ++objects;
            // True for nodes 1, 8 and 15, which makes 300 spinners in the 100 trees.
            if (i % 7 == 1) {
                object.AddComponent<Spinner>();
                ++updating;
            }
        }
    }
    // The first frame after building is run untimed, so its one-off work stays out of the figure.
    runner.RunFrames(1);
    for (auto _ : state)
        runner.RunFrames(1);
    state.counters["objects"] = objects;
    state.counters["updating"] = updating;
    Engine::World::Current().Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// A frame of one canvas of 2,000 objects (100 panels of 19 images and a label): with nothing
// changed, with one label changed, and, as the floor it is measured against, the full
// collection that every frame made before canvases kept their draw lists.
enum class CanvasFrame { NothingChanged, OneLabelChanged, FullCollection };

void BM_CanvasFrame(benchmark::State& state) {
    // The argument is the enum's value, as registered below the function.
    const auto mode = static_cast<CanvasFrame>(state.range(0));
    Engine::World::Current().Reset();
    Engine::HeadlessRunner runner;
    auto& root = Engine::SceneObject::Create("Canvas");
    root.AddComponent<Engine::Canvas>();
    Engine::Text* changing = nullptr;
    for (int panel = 0; panel < 100; ++panel) {
        auto& box = Engine::SceneObject::Create("Panel", &root);
        box.Rect().anchoredPosition = Engine::Vector2{0, static_cast<float>(panel * 10)};
        for (int i = 0; i < 18; ++i) {
            auto& cell = Engine::SceneObject::Create("Cell", &box);
            cell.Rect().anchoredPosition = Engine::Vector2{static_cast<float>(i * 40), 0};
            cell.AddComponent<Engine::Image>().color = Engine::Color{0.5f, 0.5f, 1, 1};
        }
        auto& label = Engine::SceneObject::Create("Label", &box).AddComponent<Engine::Text>();
        label.text = "ヌエキャスト";
        // Overwritten for each panel, so the label of the last panel is the one that changes.
        changing = &label;
    }
    Engine::CanvasViewport viewport;
    Engine::CanvasDrawCache cache;
    runner.RunFrames(1);
    // Builds the list once before timing, so that with nothing changed the loop starts from a
    // cache that is up to date.
    cache.Build(Engine::World::Current(), viewport);
    bool flip = false;
    for (auto _ : state) {
        if (mode == CanvasFrame::OneLabelChanged) {
            // Alternating the two texts makes each iteration a real change; setting the same text
            // again might not count as one.
            flip = !flip;
            changing->text = flip ? "ヌエ" : "キャスト";
        }
        runner.RunFrames(1);
        // This mode goes round the cache and gathers and draws everything anew. The other two ask
        // the cache and rebuild only when it is stale.
        if (mode == CanvasFrame::FullCollection) {
            Engine::DrawList list;
            for (const auto& visible : Engine::UiScene::Collect(Engine::World::Current(), viewport))
                visible.graphic->Draw(list, visible.context);
            // Keeps the compiler from dropping a list that nothing reads.
            benchmark::DoNotOptimize(list);
        } else if (cache.Stale()) {
            benchmark::DoNotOptimize(cache.Build(Engine::World::Current(), viewport));
        }
    }
    // The canvas, and 20 objects for each panel: the panel itself, 18 cells and a label.
    state.counters["objects"] = 1 + 100 * 20;
    // Counts the build before the loop too. A full collection does not touch the cache, so it adds
    // nothing here.
    state.counters["collected"] = static_cast<double>(cache.RebuildCount());
    Engine::World::Current().Reset();
}
BENCHMARK(BM_CanvasFrame)
    ->ArgName("nothing/label/full")
    ->Arg(static_cast<int>(CanvasFrame::NothingChanged))
    ->Arg(static_cast<int>(CanvasFrame::OneLabelChanged))
    ->Arg(static_cast<int>(CanvasFrame::FullCollection))
    ->Unit(benchmark::kMicrosecond);

// 200 nodes: 20 panels of 9 labels each under one root, every label bound to its sibling.
std::string LayoutText() {
    std::string text = R"({"kind": "layout", "root": {"name": "Root", "children": [)";
    for (int panel = 0; panel < 20; ++panel) {
        if (panel)
            text += ",";
        text += R"({"name": "Panel)" + std::to_string(panel) +
                R"(", "rect": {"size": [100, 40]}, "children": [)";
        for (int label = 0; label < 9; ++label) {
            if (label)
                text += ",";
            // The path goes up to the panel and down to the next label; the last one wraps round,
            // so L8 points to L0.
            const std::string next = "../L" + std::to_string((label + 1) % 9);
            text +=
                R"({"name": "L)" + std::to_string(label) +
                R"(", "components": [{"class": "Bench.Label", "fields": {"text": "ヌエキャスト", "size": 24, "next": ")" +
                next + R"("}}]})";
        }
        text += "]}";
    }
    text += "]}}";
    return text;
}

void BM_ReadLayout(benchmark::State& state) {
    // The text is put together once, outside the loop, so that only the reading is timed.
    const std::string text = LayoutText();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Engine::LayoutReader::Read(text, "bench.json", Engine::LayoutKind::Layout));
}
BENCHMARK(BM_ReadLayout)->Unit(benchmark::kMicrosecond);

// One instantiation; the instance is destroyed outside the timed part.
void BM_InstantiateLayout(benchmark::State& state) {
    Engine::World::Current().Reset();
    const auto layout =
        Engine::LayoutReader::Read(LayoutText(), "bench.json", Engine::LayoutKind::Layout);
    if (!layout) {
        // The library needs the return as well: the call marks the run as failed but does not
        // leave the function.
        state.SkipWithError("layout did not read");
        return;
    }
    for (auto _ : state) {
        Engine::SceneObject& root = Engine::Instantiate(*layout);
        state.PauseTiming();
        root.Destroy();
        // Destroy only marks the instance. Carrying it out here, with the clock stopped, keeps
        // instances from piling up and their removal out of the next timed part.
        Engine::World::Current().GetLifecycle().RunDestruction();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(layout->Nodes().size());
    Engine::World::Current().Reset();
}
BENCHMARK(BM_InstantiateLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Turned off before any benchmark runs, so that log output to stderr does not add to the
    // times.
    Engine::Log::SetStderrEnabled(false);
    // Takes the library's own flags, such as the filter, out of the arguments, so it has to come
    // before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
