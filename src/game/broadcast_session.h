#pragma once
// The running broadcast as its screens share it while it is on air: whether its end has been
// offered, and the sponsor break that can end it early. One session per broadcast page; the
// stored pair and times stay in the save (BroadcastRules).

#include "engine/core/signal.h"

namespace Kiln::Game {

class BroadcastSession {
public:
    // The time is up: emitted once per session, and not after a sponsor break has ended it.
    Engine::Signal<> timeUp;

    // The clock saw the end; only the first report counts.
    void ReportTimeUp();

    // False while one is running already.
    bool BeginSponsorBreak();
    // A break watched to the end ends the broadcast and stays running, so that its reward
    // cannot be asked for twice; a skipped or failed one leaves the broadcast as it was.
    void EndSponsorBreak(bool watchedToTheEnd);
    bool IsSponsorBreakRunning() const { return _sponsorBreakRunning; }

private:
    bool _timeUpReported = false;
    bool _sponsorBreakRunning = false;
    bool _endedBySponsorBreak = false;
};

}  // namespace Kiln::Game
