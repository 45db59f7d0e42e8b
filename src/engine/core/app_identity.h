#pragma once
// The app's names, given by the app at start-up. The engine names the player's folders, its own
// files, processes and windows after them and writes no name of its own. Until the app gives
// them, "app" and "App" stand in (tests and tools that do not care).

#include <string>

namespace Engine::AppIdentity {

struct Names {
    std::string id;     // lower case, in folder, file and process names: "kiln"
    std::string title;  // what the player reads: "Kiln"
};

void Set(Names names);
const Names& Get();
// The id in capitals, the prefix of the app's environment variables: "KILN".
std::string EnvironmentPrefix();

}  // namespace Engine::AppIdentity
