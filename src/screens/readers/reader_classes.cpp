/*
 * Registers the controllers of this folder, and the page view the story reader creates, under
 * their full names. The work sits in the initializer of a static local, so it happens on the first
 * call and later calls do nothing.
 */
#include "screens/readers/reader_classes.h"

#include "engine/reflect/class_builder.h"
#include "screens/common/views/still_page.h"
#include "screens/readers/add_character_effect.h"
#include "screens/readers/diary.h"
#include "screens/readers/help_dialog.h"
#include "screens/readers/main_story.h"
#include "screens/readers/main_story_start_animation.h"
#include "screens/readers/open_diary_dialog.h"
#include "screens/readers/open_diary_effect.h"
#include "screens/readers/tutorial_dialog.h"

namespace Kiln::Controllers::Main {

void RegisterReaderClasses() {
    // The language runs this initializer once, even if several threads call at the same time; the
    // bool exists only to carry it.
    static const bool registered = [] {
        // Each string spells out the class's namespace and name with dots. It is written by hand,
        // so renaming a class does not change the name it is registered under.
        Engine::RegisterClass<TutorialDialog>("Kiln.Controllers.Main.TutorialDialog");
        Engine::RegisterClass<HelpDialog>("Kiln.Controllers.Main.HelpDialog");
        Engine::RegisterClass<MainStory>("Kiln.Controllers.Main.MainStory");
        Engine::RegisterClass<Diary>("Kiln.Controllers.Main.Diary");
        // A view rather than a controller, registered here because MainStory::Load creates it for
        // its pages.
        Engine::RegisterClass<Kiln::Views::StillPage>("Kiln.Views.StillPage");
        Engine::RegisterClass<MainStoryStartAnimation>(
            "Kiln.Controllers.Main.MainStoryStartAnimation");
        Engine::RegisterClass<OpenDiaryDialog>("Kiln.Controllers.Main.OpenDiaryDialog");
        Engine::RegisterClass<OpenDiaryEffect>("Kiln.Controllers.Main.OpenDiaryEffect");
        Engine::RegisterClass<AddCharacterEffect>("Kiln.Controllers.Main.AddCharacterEffect");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
