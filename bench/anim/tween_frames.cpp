// The cost of the tweens-and-animators step in a headless frame: frames with N running tweens
// (scale, opacity and position of scene objects with an image) or N playing animators (four
// tracks each) against the same frames with nothing moving, side by side in one run. Prints the
// median time per frame and the extra cost per tween or animator.
//
//   bench_anim [FRAMES]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"

namespace {

using Engine::SceneObject;

// Times headless frames twice over one scene, at rest and then moving, so that the difference is
// the cost of the movement. Measure resets the world, has MakeObjects fill it, times the idle
// frames, calls the start function it was given and times again. StartTweens and StartAnimators
// are those start functions, and MicrosecondsPerFrame takes both figures. The animators play the
// JSON below, where a key holds a time, a value and, in one case, an ease.
const char* const Layers = R"([{"states": [{"name": "Pulse", "loop": true, "tracks": [
  {"path": "", "property": "opacity", "keys": [[0, 0], [0.5, 1], [1, 0]]},
  {"path": "", "property": "scale", "keys": [[0, 1], [0.5, 1.2, "OutCubic"], [1, 1]]},
  {"path": "", "property": "position", "keys": [[0, [0, 0]], [1, [0, 40]]]},
  {"path": "Badge", "property": "active", "keys": [[0, false], [0.5, true]]}]}]}])";

// Median microseconds per frame over `frames` frames, in rounds of 100.
double MicrosecondsPerFrame(Engine::HeadlessRunner& runner, int frames) {
    std::vector<double> rounds;
    // The count is rounded up to whole rounds: asking for 250 frames gives three rounds, so 300
    // are run.
    for (int done = 0; done < frames; done += 100) {
        const auto start = std::chrono::steady_clock::now();
        runner.RunFrames(100);
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        rounds.push_back(spent.count() / 100);
    }
    std::sort(rounds.begin(), rounds.end());
    // With an even number of rounds this is the upper of the two middle values: 20 rounds give
    // index 10, the eleventh smallest.
    return rounds[rounds.size() / 2];
}

std::vector<SceneObject*> MakeObjects(int count) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = SceneObject::Create("Object" + std::to_string(i));
        object.AddComponent<Engine::Image>();
        // The fourth track in Layers finds this child by its name, so the two must match.
        SceneObject::Create("Badge", &object);
        objects.push_back(&object);
    }
    return objects;
}

void StartTweens(const std::vector<SceneObject*>& objects) {
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject& object = *objects[i];
        // The three kinds take turns: 20 objects get 7 scale, 7 opacity and 6 position tweens,
        // while a single object gets a scale tween alone.
        switch (i % 3) {
            case 0:
                Engine::Tweens::Scale(object, {1.2f, 1.2f, 1}, 0.5)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
                break;
            case 1:
                Engine::Tweens::Opacity(object, 0, 0.5).SetLoops(-1, Engine::LoopType::Yoyo);
                break;
            default:
                Engine::Tweens::Position(object, {0, 40}, 0.5)
                    .SetEase(Engine::Ease::OutCubic)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
        }
    }
}

void StartAnimators(const std::vector<SceneObject*>& objects) {
    const auto layers = nlohmann::json::parse(Layers).get<std::vector<Engine::AnimatorLayer>>();
    for (SceneObject* object : objects)
        object->AddComponent<Engine::Animator>().SetLayers(layers);
}

void Measure(const char* what, int count, int frames,
             const std::function<void(const std::vector<SceneObject*>&)>& start) {
    Engine::World::Current().Reset();
    Engine::HeadlessRunner runner;
    const auto objects = MakeObjects(count);
    runner.RunFrames(10);
    const double idle = MicrosecondsPerFrame(runner, frames);
    start(objects);
    runner.RunFrames(10);
    const double moving = MicrosecondsPerFrame(runner, frames);
    // With 100 us idle, 150 us moving and 200 objects, the ratio is 1.5 and each one costs 0.25
    // us.
    std::printf("%5d %-10s  %8.2f us/frame  (nothing moving %8.2f us, ratio %5.2f, %.3f us each)\n",
                count, what, moving, idle, moving / idle, (moving - idle) / count);
    // The tweens are held by the animation system and loop without end, so they are cleared here
    // before the next run.
    Engine::AnimationSystem::Current().Tweens().Clear();
}

}  // namespace

int main(int argc, char** argv) {
    // At least 100 frames, so that there is a round to take the median of.
    const int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;
    Engine::Log::SetStderrEnabled(false);
    for (int count : {1, 20, 200, 2000})
        Measure("tweens", count, frames, StartTweens);
    for (int count : {1, 20, 200})
        Measure("animators", count, frames, StartAnimators);
    return 0;
}
