/*
 * Plays the sponsor break as a dialog and turns the way it closed into a result for the caller.
 * Prepare has to find the layout before IsReady says yes; the outcome of Play comes through its
 * callback.
 */
#include "screens/broadcast/sponsor_break_clip.h"

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "screens/broadcast/sponsor_break.h"
#include "screens/open_screen.h"

namespace Kiln::Controllers::Main {

using Engine::Platform::ShowResult;

void SponsorBreakClip::Prepare() {
    // Once found, the layout is not looked up again; after a miss the next call tries again.
    if (_ready)
        return;
    _ready = Engine::Resources::FindResource(SponsorBreak::LayoutPath,
                                             Engine::Resources::ResourceKind::Layout)
                 .has_value();
    if (!_ready) {
        Engine::Log::Error("SponsorBreak: the clip " + std::string(SponsorBreak::LayoutPath) +
                           " cannot be found; no video will be ready");
    }
}

void SponsorBreakClip::Play(std::function<void(ShowResult)> done) {
    Screens::Open(Screens::SponsorBreak, {},
                  {.onClosed =
                       [done](ModalViewController* closed) {
                           // The result is read from the closed dialog itself; a null or a dialog
                           // of another type reports failed.
                           auto* clip = dynamic_cast<SponsorBreak*>(closed);
                           if (done)
                               done(clip ? clip->Result() : ShowResult::Failed);
                       },
                   .onError =
                       [done] {
                           Engine::Log::Error("SponsorBreak: the clip did not open");
                           if (done)
                               done(ShowResult::Failed);
                       }});
}

}  // namespace Kiln::Controllers::Main
