// The detail dialogs and the item and character icons, with the shipped records and pictures.

#include "home_fixture.h"

#include "engine/async/awaitables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "master/character_form.h"
#include "master/item_form.h"
#include "screens/details/character_detail.h"
#include "screens/details/character_icon.h"
#include "screens/details/item_detail.h"
#include "screens/details/item_review.h"
#include "screens/details/shade_item_icon.h"

namespace HomeTesting {

namespace {

using Kiln::Controllers::Main::CharacterDetail;
using Kiln::Controllers::Main::ItemDetail;
using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::ItemForm;

using Testing::Bound;
using Testing::BoundText;

// The path of the picture the image bound to the field shows; "" for none.
std::string PictureOf(const Engine::Component& component, std::string_view field) {
    const auto* image = Bound<Engine::Image>(component, field);
    // A field bound to no image and an image without a sprite both read as "", so a test cannot
    // tell the two apart by this alone.
    return image && image->sprite ? image->sprite->path : "";
}

class DetailsTest : public HomeTest {
protected:
    // The dialogs open over a home page without announcements: with the tutorial done the list of
    // dialogs starts empty, and a test can check that home takes taps again afterwards.
    DetailsTest() {
        Player().IsTutorialDone(true);
        Present(Screens::Home);
    }
    // A null argument leaves its key out instead of storing a null, which lets a test open the
    // dialog with either parameter absent. IsHome travels as text, not as a bool.
    Parameters CharacterParameters(std::shared_ptr<const CharacterForm> form, const char* isHome) {
        auto parameters = ParameterDictionary::New();
        if (form)
            parameters->Set(CharacterDetail::ParameterKey::CharacterForm, form);
        if (isHome)
            parameters->Set(CharacterDetail::ParameterKey::IsHome, isHome);
        return parameters;
    }
};

TEST_F(DetailsTest, CharacterDetailShowsTheRecordAndOffersStoriesOnlyFromHome) {
    // "TRUE" must count like "true", so case does not matter. The null leaves the key out, which
    // has the same effect as "false".
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"TRUE", true}, {"false", false}, {nullptr, false}};
    for (const auto& [isHome, story] : cases) {
        SCOPED_TRACE(isHome ? isHome : "no IsHome");
        auto* detail =
            Open<CharacterDetail>(CharacterParameters(Master().Get<int, CharacterForm>(3), isHome));
        ASSERT_TRUE(detail);
        // Two sides of one rule: the object bound to the field is switched on or off, and its
        // button can be found or not.
        EXPECT_EQ(Bound(*detail, "_story")->ActiveSelf(), story);
        EXPECT_EQ(HasButton("OnClickStory"), story);
        EXPECT_EQ(BoundText(*detail, "_name"), "フワリ");
        EXPECT_EQ(BoundText(*detail, "_favoriteField"), "怪談の朗読");
        // Searching backwards from position 0 can match nowhere but at the start, so this tests
        // the opening words and leaves the rest of the text free to change.
        EXPECT_EQ(BoundText(*detail, "_description").rfind("白いシーツのような体の", 0), 0u);
        // The picture's name is built from the id padded to three digits, 3 becoming 003.
        EXPECT_EQ(PictureOf(*detail, "_image"), "Images/Character/Detail/character_003");
        // Closed inside the loop, so the next case opens its dialog over home alone.
        ASSERT_TRUE(Tap("OnClickClose"));
        Settle();
        EXPECT_TRUE(Dialogs().empty());
    }
}

TEST_F(DetailsTest, CharacterDetailWithoutARecordOpensEmpty) {
    // IsHome alone is given. A missing record is tolerated here, leaving name and picture empty,
    // while the item dialog refuses to open without its item.
    auto* detail = Open<CharacterDetail>(CharacterParameters(nullptr, "true"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(BoundText(*detail, "_name"), "");
    EXPECT_EQ(PictureOf(*detail, "_image"), "");
}

TEST_F(DetailsTest, CharacterDetailWithoutItsPictureDoesNotOpen) {
    ExpectLogged(Engine::LogLevel::Error,
                 "picture not found: Images/Character/Detail/character_999");
    ExpectLogged(Engine::LogLevel::Error, "cannot load modal view controller");
    // A record made on the spot instead of taken from the master data: id 999 leads to a picture
    // path with nothing behind it, and that failed picture must stop the whole dialog.
    auto stranger = std::make_shared<CharacterForm>();
    stranger->id = 999;
    stranger->Name = "だれか";
    EXPECT_FALSE(Open<CharacterDetail>(CharacterParameters(stranger, "true")));
    // The failure is counted once although two errors are logged, one for the picture and one for
    // the dialog that could not load.
    EXPECT_EQ(failedDialogs, 1);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(Logged("Images/Character/Detail/character_999"));
    EXPECT_TRUE(HasButton("OnClickStudio")) << "home is usable again";
}

TEST_F(DetailsTest, TheStoryButtonOpensTheArchiveOnTheCharacterAndCloses) {
    // Kept for the comparison below, which is by address: the archive must receive this very
    // record, not a copy with the same contents.
    const auto form = Master().Get<int, CharacterForm>(2);
    // Opened as if from home, since without "true" there would be no story button to tap.
    ASSERT_TRUE(Open<CharacterDetail>(CharacterParameters(form, "true")));
    ASSERT_TRUE(Tap("OnClickStory"));
    Settle();
    EXPECT_TRUE(Dialogs().empty());
    ASSERT_TRUE(CurrentPage());
    EXPECT_EQ(ShortName(*CurrentPage()), "Archive");
    EXPECT_EQ(CurrentPage()->ControllerParameter()->GetShared<CharacterForm>("CharacterForm"),
              form);
    // The archive was opened with history, so going back from it remains possible.
    EXPECT_TRUE(CurrentPage()->HasPreviousPage());
}

TEST_F(DetailsTest, ItemDetailShowsTheItemAndItsIconOnceThePictureIsIn) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(ItemDetail::ParameterKey::ItemForm, Master().Get<int, ItemForm>(1));
    auto* detail = Open<ItemDetail>(parameters);
    ASSERT_TRUE(detail);
    EXPECT_EQ(BoundText(*detail, "_name"), "おんぼろマイク");
    // The review is a component with fields of its own. Its _name is the reviewer's, so it has to
    // be read through review; the same field on the dialog gives the item's name.
    const auto* review = Bound<Kiln::Views::ItemReview>(*detail, "_review");
    ASSERT_TRUE(review);
    EXPECT_EQ(BoundText(*review, "_name"), "事務所の大家さん");
    EXPECT_EQ(BoundText(*review, "_text").rfind("前の住人が", 0), 0u);
    const auto* icon = Bound<Kiln::Views::ShadeItemIcon>(*detail, "_itemIcon");
    ASSERT_TRUE(icon);
    // The icon object is active only after its picture has loaded, which Open has already waited
    // for.
    EXPECT_TRUE(Bound(*icon, "_icon")->ActiveSelf());
    EXPECT_EQ(PictureOf(*icon, "_icon"), "Images/Item/item_001");
    // The shade is drawn from the same picture as the icon itself, so both paths must agree.
    EXPECT_EQ(PictureOf(*icon, "_shadeIcon"), "Images/Item/item_001");
}

TEST_F(DetailsTest, ItemDetailWithoutAnItemDoesNotOpen) {
    ExpectLogged(Engine::LogLevel::Error, "cannot load modal view controller");
    // The second case files a character under the item's key. The key is there but the type is
    // wrong, and that has to end like having no parameters at all: no dialog, and the load error
    // in the log.
    const std::pair<const char*, Parameters> cases[] = {
        {"no parameters", nullptr},
        {"a character instead of an item",
         [this] {
             auto parameters = ParameterDictionary::New();
             parameters->Set(ItemDetail::ParameterKey::ItemForm,
                             Master().Get<int, CharacterForm>(1));
             return parameters;
         }()},
    };
    for (const auto& [what, parameters] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Open<ItemDetail>(parameters));
        EXPECT_TRUE(Dialogs().empty());
    }
}

TEST_F(DetailsTest, DisablingTheItemIconDimsItAndBack) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(ItemDetail::ParameterKey::ItemForm, Master().Get<int, ItemForm>(5));
    auto* detail = Open<ItemDetail>(parameters);
    ASSERT_TRUE(detail);
    auto* found = Bound<Kiln::Views::ShadeItemIcon>(*detail, "_itemIcon");
    ASSERT_TRUE(found);
    auto& icon = *found;
    // These references reach into the open dialog, so it must stay open until the last check.
    auto& picture = *Bound<Engine::Image>(icon, "_icon");
    Engine::SceneObject& shade = *Bound(icon, "_shadeIcon");
    // Dimming hides the shade and halves the picture's alpha; calling it again with false restores
    // both, the alpha to exactly 1.
    icon.Disable(true);
    EXPECT_FALSE(shade.ActiveSelf());
    EXPECT_FLOAT_EQ(picture.color->a, 0.5f);
    icon.Disable(false);
    EXPECT_TRUE(shade.ActiveSelf());
    EXPECT_FLOAT_EQ(picture.color->a, 1.0f);
}

TEST_F(DetailsTest, CharacterIconsAreMadeUnderTheirParentAndReportPresses) {
    Engine::SceneObject& row = Engine::SceneObject::Create("Row", &host->Owner());
    // Weak handles, so the test does not own the icons and can check that they still exist before
    // using them.
    std::vector<Engine::Weak<Kiln::Views::CharacterIcon>> made;
    std::vector<int> pressed;
    // The coroutine reads its captures from this lambda object, not from a copy, so make and the
    // locals it refers to must live until both routines have finished. The id is a parameter and
    // is kept in each coroutine's own frame.
    auto make = [&](int id) -> Engine::Task<> {
        auto create = Kiln::Views::CharacterIcon::Create(
            Master().Get<int, CharacterForm>(id), row,
            [&pressed](Kiln::Views::CharacterIcon& icon) { pressed.push_back(icon.Form()->id); });
        // Reached once the icon is complete, so made fills in order of completion; the checks
        // below count on 4 before 7.
        made.push_back(co_await create);
    };
    // An image is added merely to have a component that can run the two routines.
    auto& owner = row.AddComponent<Engine::Image>();
    owner.StartRoutine(make(4));
    owner.StartRoutine(make(7));
    runner.RunFrames(4);
    ASSERT_EQ(made.size(), 2u);
    ASSERT_TRUE(made[0] && made[1]);
    EXPECT_EQ(made[1]->Owner().Parent(), &row);
    EXPECT_EQ(PictureOf(*made[1], "_icon"), "Images/Character/Icon/character_007");
    EXPECT_FALSE(Bound(*made[0], "_frame")->ActiveSelf());
    made[0]->SetFrameActive(true);
    EXPECT_TRUE(Bound(*made[0], "_frame")->ActiveSelf());
    // The second icon is the one for 7. The callback gets the icon itself, so one handler can
    // serve a whole row and tell them apart by their form.
    ASSERT_TRUE(Tap("OnPress", 1));
    EXPECT_EQ(pressed, std::vector<int>{7});
}

}  // namespace

}  // namespace HomeTesting
