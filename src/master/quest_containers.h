#pragma once

#include "master/containers.h"
#include "master/quest_form.h"

namespace Kiln::Entities::Containers {

using QuestContainer = Container<Forms::QuestForm>;
using QuestContainers = Containers<QuestContainer, Forms::QuestForm>;

}  // namespace Kiln::Entities::Containers
