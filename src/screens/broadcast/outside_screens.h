#pragma once
// The screens of other groups that the broadcast loop leads to, by short class name, so that
// the loop builds without them; each name is written here only.

#include <string_view>

namespace Kiln::Controllers::Main::OutsideScreens {

inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view Shop = "Shop";
inline constexpr std::string_view SelectCharacter = "SelectCharacter";
inline constexpr std::string_view SelectItem = "SelectItem";
inline constexpr std::string_view MainStory = "MainStory";
inline constexpr std::string_view Still = "Still";
inline constexpr std::string_view TutorialDialog = "TutorialDialog";

// Their parameter keys that the loop fills.
inline constexpr std::string_view MainStoryChapterKey = "MainForm";  // a MainForm
inline constexpr std::string_view StillFormKey = "Form";             // a Form (the base type)
inline constexpr std::string_view StillIsMainKey = "IsMain";         // "true" or "false"

}  // namespace Kiln::Controllers::Main::OutsideScreens
