// The purchase confirmation and the bought dialog on the screen harness, with the shipped items.

#include "support/screen_test.h"

#include "engine/di/container.h"
#include "master/item_form.h"
#include "screens/shop/shop_item_bought.h"
#include "screens/shop/shop_item_confirm.h"
#include "sound/sound_fx_manager.h"

namespace {

using Kiln::Controllers::Main::ShopItemBought;
using Kiln::Controllers::Main::ShopItemConfirm;
using Kiln::Entities::Forms::ItemForm;
namespace Screens = Kiln::Controllers::Main::Screens;

class ShopDialogsTest : public Testing::ScreenTest {
protected:
    // The caller names the key because the two dialogs read their item under different ones; the
    // last test uses this to hand the bought dialog an item under the wrong key.
    Parameters ItemParameters(std::string_view key, int id) {
        auto parameters = ParameterDictionary::New();
        parameters->Set(key, Master().Get<int, ItemForm>(id));
        return parameters;
    }
    // The app's effect player, which the purchase sound goes through.
    Kiln::Sound::SoundFxManager* Effects() {
        return Engine::Container::App().Get<Kiln::Sound::SoundFxManager>();
    }
    ShopItemConfirm* OpenConfirm(int id) {
        return Open<ShopItemConfirm>(ItemParameters(ShopItemConfirm::ParameterKey::ItemForm, id));
    }
};

TEST_F(ShopDialogsTest, TheConfirmationOffersThePurchaseOnlyWhenTheCoinsSuffice) {
    // Taken from the master data, so the coin cases follow the item's price. The texts checked
    // below do not: "220" has to change together with item 3.
    const int price = Master().Get<int, ItemForm>(3)->Price;
    struct Case {
        int coin;
        bool buyable;
    };
    // The edges of the rule: with a price of 220 the cases hold 220, 219 and 2200 coins, and
    // having exactly the price is enough.
    for (const auto& c : {Case{price, true}, Case{price - 1, false}, Case{price * 10, true}}) {
        SCOPED_TRACE(c.coin);
        // A new game for each case comes before the coins are set, and the coins are set before
        // the dialog opens.
        NewGame();
        Player().Coin(c.coin);
        auto* confirm = OpenConfirm(3);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(HasButton("OnPressBuy"), c.buyable);
        // The CantBuy node is the counterpart of the buy button: exactly one of the two is there
        // in each case.
        EXPECT_EQ(confirm->Owner().Find("Window/CantBuy")->ActiveSelf(), !c.buyable);
        EXPECT_EQ(Shows("大きなおにぎりを注文しますか？", confirm), c.buyable);
        EXPECT_TRUE(Shows("220", confirm));
        // Opening the dialog must not count as a purchase, even where the coins suffice.
        EXPECT_FALSE(confirm->Bought());
    }
}

TEST_F(ShopDialogsTest, BuyingSavesOnceAndClosingTheBoughtDialogClosesBoth) {
    auto* effects = Effects();
    Player().Coin(1000);
    // Item 1 is owned beforehand, so the check below also shows that the purchase adds to the list
    // instead of replacing it.
    Player().Items({1});
    auto* confirm = OpenConfirm(3);
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(Tap("OnPressBuy"));
    Settle();
    EXPECT_TRUE(confirm->Bought());
    // The confirmation stays open under the bought dialog, which comes last in the list.
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShopItemConfirm", "ShopItemBought"}));
    EXPECT_TRUE(effects->Audios().contains("purchase"));
    // Without dropping the instance the checks would read the values in memory and pass even if
    // nothing had been saved. 1000 coins less 220 leaves 780.
    Kiln::SaveData::GameData::DropInstance();
    EXPECT_EQ(Player().Coin(), 780) << "read back from the store";
    EXPECT_EQ(Player().Items(), (std::vector<int>{1, 3}));

    // A single tap has to empty the list of both dialogs.
    ASSERT_TRUE(Tap("OnClickClose"));
    Settle();
    EXPECT_EQ(Dialogs(), std::vector<std::string>{}) << "the confirmation closed with it";
}

TEST_F(ShopDialogsTest, ThePurchaseIsSilentWithTheSoundSwitchOff) {
    auto* effects = Effects();
    // The switch is turned off before the purchase, which is when the sound would be played.
    Kiln::SaveData::GameData::Instance().Setting().CanSoundFX(false);
    Player().Coin(1000);
    auto* confirm = OpenConfirm(3);
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(Tap("OnPressBuy"));
    Settle();
    // Shows that the purchase went through, so the missing sound is not just the result of a
    // refused one.
    EXPECT_TRUE(confirm->Bought());
    EXPECT_FALSE(effects->Audios().contains("purchase"));
}

TEST_F(ShopDialogsTest, ClosingWithoutBuyingChangesNothing) {
    Player().Coin(1000);
    auto* confirm = OpenConfirm(3);
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(Tap("OnClickClose"));
    Settle();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(Player().Coin(), 1000);
}

TEST_F(ShopDialogsTest, WithoutTheirItemNeitherDialogOpens) {
    // Three errors are expected from two refused opens: one naming each dialog, and the loader's
    // own message.
    ExpectLogged(Engine::LogLevel::Error, "ShopItemConfirm: opened without an ItemForm");
    ExpectLogged(Engine::LogLevel::Error, "ShopItemBought: opened without an ItemForm");
    ExpectLogged(Engine::LogLevel::Error, "cannot load modal view controller");
    EXPECT_FALSE(Open<ShopItemConfirm>(ParameterDictionary::New()));
    // The bought dialog's key is "ShopItem": the confirmation's "ItemForm" is not it.
    EXPECT_FALSE(Open<ShopItemBought>(ItemParameters(ShopItemConfirm::ParameterKey::ItemForm, 3)));
    EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
