/*
 * Instantiates a cover layout under a parent, remembers the opacity its image was authored with,
 * and fades between zero and that value. Both show calls go through one private loader that starts
 * the fade in before returning, and every fade ends up in FadeTo, so replacing a running tween and
 * coping with a missing image are handled in one place.
 */
#include "framework/black_cover_view.h"

#include <string>

#include "engine/anim/object_opacity.h"
#include "engine/anim/tweens.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

void BlackCoverView::Bind(Engine::ClassBuilder<BlackCoverView>& c) {
    c.Field("imageObject", &BlackCoverView::imageObject)
        .Field("camera", &BlackCoverView::camera)
        .Optional()
        .Field("duration", &BlackCoverView::duration);
}

BlackCoverView* BlackCoverView::ShowFullScreen(Engine::SceneObject& parentTransform, int depth) {
    BlackCoverView* cover = Show(PrefabPathFullScreen, parentTransform);
    // The camera may be unset, in which case `depth` is dropped and the cover is still returned.
    if (cover && cover->camera) {
        cover->camera->sortingOrder = depth;
        cover->camera->overrideSorting = true;
    }
    return cover;
}

BlackCoverView* BlackCoverView::ShowLimited(Engine::SceneObject& parentTransform) {
    return Show(PrefabPathLimited, parentTransform);
}

// Rect transforms are always relative to the parent here, so both forms keep the layout's own
// placement: the full-screen cover stretches over its parent's rectangle.
BlackCoverView* BlackCoverView::Show(std::string_view path, Engine::SceneObject& parentTransform) {
    auto layout = Engine::Resources::Load<Engine::Layout>(path);
    if (!layout) {
        Engine::Log::Error("cannot load black cover: " + std::string(path));
        return nullptr;
    }
    Engine::InstantiateOptions options;
    options.parent = &parentTransform;
    Engine::SceneObject& root = Engine::Instantiate(*layout, options);
    auto* cover = root.GetComponent<BlackCoverView>();
    if (!cover) {
        Engine::Log::Error("black cover layout has no BlackCoverView: " + std::string(path));
        // The root already hangs under the parent here, so a layout of the wrong kind must be
        // removed before reporting failure.
        root.Destroy();
        return nullptr;
    }
    // The opacity has to be read before it is zeroed: an image authored at 0.6 gives maxAlpha 0.6,
    // starts at 0 and fades up to 0.6. Without an image maxAlpha keeps its default.
    if (auto* image = cover->imageObject.Get()) {
        cover->maxAlpha = Engine::ObjectOpacity::Get(*image);
        Engine::ObjectOpacity::Set(*image, 0);
    }
    cover->FadeIn();
    return cover;
}

void BlackCoverView::FadeIn(std::function<void()> done) {
    FadeTo(maxAlpha, std::move(done));
}

void BlackCoverView::FadeOut(std::function<void()> done) {
    FadeTo(0, std::move(done));
}

void BlackCoverView::Hide() {
    // The fade outlasts this call and something else may destroy the cover meanwhile, hence the
    // weak handle. With no image the callback runs at once, so the cover is destroyed before Hide
    // returns.
    FadeOut([cover = Engine::Weak<BlackCoverView>(this)] {
        if (cover)
            cover->Owner().Destroy();
    });
}

void BlackCoverView::FadeTo(float opacity, std::function<void()> done) {
    auto* image = imageObject.Get();
    // With nothing to animate the fade counts as finished, so callers waiting on `done` still go
    // on.
    if (!image) {
        if (done)
            done();
        return;
    }
    Engine::Tweens::KillTweensOf(*image);  // a fade in progress gives way to the new one
    auto fade = Engine::Tweens::Opacity(*image, opacity, duration);
    if (done)
        fade.OnComplete(std::move(done));
}
