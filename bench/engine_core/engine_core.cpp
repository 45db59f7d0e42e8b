// The cost of one frame of a populated scene, and of reading and instantiating a layout.
//   bench_engine_core [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_reader.h"
#include "engine/log/log.h"
#include "engine/reflect/class_builder.h"

namespace {

class Spinner : public Engine::Component {
public:
    Spinner() { SetTicks(Engine::Ticks::Update); }
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

class Label : public Engine::Component {
public:
    std::string text;
    int size = 0;
    Engine::Weak<Engine::SceneObject> next;
    static void Bind(Engine::ClassBuilder<Label>& c) {
        c.Field("text", &Label::text).Field("size", &Label::size).Field("next", &Label::next);
    }
};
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
            auto& object = Engine::SceneObject::Create("Node", i % 5 == 0 ? &root : parent);
            parent = &object;
            ++objects;
            if (i % 7 == 1) {
                object.AddComponent<Spinner>();
                ++updating;
            }
        }
    }
    runner.RunFrames(1);
    for (auto _ : state)
        runner.RunFrames(1);
    state.counters["objects"] = objects;
    state.counters["updating"] = updating;
    Engine::World::Current().Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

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
        state.SkipWithError("layout did not read");
        return;
    }
    for (auto _ : state) {
        Engine::SceneObject& root = Engine::Instantiate(*layout);
        state.PauseTiming();
        root.Destroy();
        Engine::World::Current().GetLifecycle().RunDestruction();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(layout->Nodes().size());
    Engine::World::Current().Reset();
}
BENCHMARK(BM_InstantiateLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
