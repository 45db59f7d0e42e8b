#pragma once
// Moves a host controller between full-screen pages and keeps the history for going back.

#include "framework/callbacks.h"
#include "framework/controller_class.h"
#include "framework/parameter_dictionary.h"

// How a page is presented; every member may stay as it is.
struct PresentOptions {
    // False forgets the history, so that the new page cannot go back.
    bool canEscape = true;
    Parameters parameters = nullptr;
    // Receives the new page once it is current.
    ControllerCallback completion = nullptr;
};

class Navigator {
public:
    virtual ~Navigator() = default;

    // Loads a page and makes it current.
    virtual void PresentNewViewController(ControllerClass type, PresentOptions options) = 0;
    // Goes back one page.
    virtual void DismissCurrentViewController() = 0;
    virtual void ClearTransitionHistory() = 0;
    virtual void InsertHistoryBefore(ControllerClass existingControllerType, ControllerClass type,
                                     Parameters parameters) = 0;
};
