/*
 * Uses three flags to let a broadcast end once, either by the clock or by a sponsor break.
 */
#include "game/broadcast_session.h"

namespace Kiln::Game {

void BroadcastSession::ReportTimeUp() {
    if (_timeUpReported)
        return;
    // Set before emitting, so a listener that reports again returns at once.
    _timeUpReported = true;
    if (!_endedBySponsorBreak)
        timeUp.Emit();
}

bool BroadcastSession::BeginSponsorBreak() {
    if (_sponsorBreakRunning)
        return false;
    _sponsorBreakRunning = true;
    return true;
}

void BroadcastSession::EndSponsorBreak(bool watchedToTheEnd) {
    if (watchedToTheEnd)
        _endedBySponsorBreak = true;
    else
        _sponsorBreakRunning = false;
}

}  // namespace Kiln::Game
