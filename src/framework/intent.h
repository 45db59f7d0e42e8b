#pragma once
// A controller to create: its class and its parameters. The replacing navigator's history entry.

#include "framework/controller_class.h"
#include "framework/parameter_dictionary.h"

struct Intent {
    ControllerClass ControllerType;
    Parameters ControllerParameter;  // may be none
};
