#pragma once
// Moves a host controller between full-screen pages and keeps the history for going back.

#include "framework/callbacks.h"
#include "framework/controller_class.h"
#include "framework/parameter_dictionary.h"

class Navigator {
public:
    virtual ~Navigator() = default;

    // Loads a page and makes it current; `canEscape` false forgets the history, so that the new
    // page cannot go back. `completion` receives the new page.
    virtual void PresentNewViewController(ControllerClass type, bool canEscape,
                                          Parameters parameters, ControllerCallback completion) = 0;
    // Goes back one page.
    virtual void DismissCurrentViewController() = 0;
    virtual void ClearTransitionHistory() = 0;
    virtual void InsertHistoryBefore(ControllerClass existingControllerType, ControllerClass type,
                                     Parameters parameters) = 0;
};
