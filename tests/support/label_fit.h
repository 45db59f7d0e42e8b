#pragma once
// The tests check label fit by the rule the screen tour uses.

#include "engine/ui/label_fit.h"

namespace Testing {

using Engine::LabelsThatDoNotFit;

}  // namespace Testing
