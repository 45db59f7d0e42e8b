/*
 * Registers the classes of the reader screens with the engine and the screen registry, once per
 * process however often the function is called.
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
#include "screens/screen_registry.h"

namespace Kiln::Controllers::Main {

void RegisterReaderClasses() {
    // The initialiser of a function-local static runs a single time, so a second call does
    // nothing. Without it Screens::Add would log an error for each name it already holds.
    static const bool registered = [] {
        Screens::RegisterScreen<TutorialDialog>(Screens::TutorialDialog);
        Screens::RegisterScreen<HelpDialog>(Screens::HelpDialog);
        Screens::RegisterScreen<MainStory>(Screens::MainStory);
        Screens::RegisterScreen<Diary>(Screens::Diary);
        // StillPage is a view, not a screen, so it goes to the engine under its full name and gets
        // no entry in the screen table.
        Engine::RegisterClass<Kiln::Views::StillPage>("Kiln.Views.StillPage");
        Screens::RegisterScreen<MainStoryStartAnimation>(Screens::MainStoryStartAnimation);
        Screens::RegisterScreen<OpenDiaryDialog>(Screens::OpenDiaryDialog);
        Screens::RegisterScreen<OpenDiaryEffect>(Screens::OpenDiaryEffect);
        Screens::RegisterScreen<AddCharacterEffect>(Screens::AddCharacterEffect);
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main
