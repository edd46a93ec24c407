/*
 * Checks how promotion offer views turn view data into labels, active objects and buy events. The
 * fixture builds a widget tree in code, hands its parts to the view through setters and then calls
 * Fill, so a test reads the result back by object path. A button press travels through the view's
 * observable into one recording vector of the fixture. The clock and the locale table are replaced
 * before a view is built, which makes timer and text expectations exact.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "promotions/PromotionViewData.h"
#include "ui/WidgetsFixture.h"
#include "ui/promotions/ButtonWithText.h"
#include "ui/promotions/MultyContentPromotionView.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionChestReward.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/PromotionDoubleIncomeReward.h"
#include "ui/promotions/PromotionDoubleReward.h"
#include "ui/promotions/PromotionNoAdsReward.h"
#include "ui/promotions/PromotionNoAdsView.h"
#include "ui/promotions/PromotionSingleReward.h"
#include "ui/promotions/PromotionTemporaryNoAdsView.h"
#include "ui/promotions/PromotionViewPriceButtonsGroup.h"
#include "ui/promotions/SingleContentPromotionView.h"

namespace tobrins::ui::promotions {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;
using tobrins::promotions::ResourceViewData;

// Timer expectations are offsets from this fixed UTC second, so an end two hours later gives the
// same text on any run.
constexpr std::int64_t kNow = 1'800'000'000;

// The builders name their child objects, and those names are the paths the tests look up, such as
// Buttons/Price/Label. Renaming a child here breaks lookups far away in the test bodies.
class PromotionViewsTest : public testsupport::WidgetsTest {
protected:
    // The rows decide what the assertions see: a value put through SimpleText comes out unchanged,
    // while Bonus turns 50% into +50%.
    PromotionViewsTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "GivenCardsAmount;x{0}\n"
            "MiniGame_WorkerLevel;Lv. {0}\n"
            "ConfigurablePromotion_Header;{0} ends in {1}\n"
            "StarterTitle;Starter pack\n"
            "Bonus;+{0}\n"
            "HardResourcePromo_IncomeText;Income +{0}\n"
            "SimpleDays;d\n"
            "SimpleHours;h\n"
            "SimpleMinutes;m\n"
            "SimpleSeconds;s\n",
            "en");
        tobrins::common::ServerTime::SetCurrentUtcSource([] { return kNow; });
    }
    // The clock source is set through a static function, so it outlives the fixture. Handing back
    // an empty source keeps the fixed time out of tests that run later in the same process.
    ~PromotionViewsTest() override { tobrins::common::ServerTime::SetCurrentUtcSource({}); }

    // An offer view with a price button, a gem price button when asked, and the word between.
    SingleContentPromotionView& MakeView(bool withGemButton) {
        GameObject& root = canvas_->CreateChild("Offer");
        GameObject& group = root.CreateChild("Buttons");
        PromotionViewPriceButtonsGroup::Parts parts;
        parts.PriceButton = MakeButton(group, "Price");
        // Without this part the group has no gem button, which is how a test gets an offer priced
        // both ways but sold through one button.
        if (withGemButton) {
            parts.GemPriceButton = MakeButton(group, "GemPrice");
        }
        parts.TextOr = &group.CreateChild("Or");
        auto& buttons = group.AddComponent<PromotionViewPriceButtonsGroup>();
        buttons.SetParts(parts);
        auto& view = root.AddComponent<SingleContentPromotionView>();
        // The parts are the title label, a single buy button and the buttons group. With the first
        // two null the view works through the group alone.
        view.SetPromotionParts({nullptr, nullptr, &buttons});
        // The handler writes to the fixture's vector, so a test that builds several views in a
        // loop has to clear bought_ before each round.
        view.BuyButtonClicked().Subscribe([this](const PromotionViewData& data) { bought_.push_back(data); });
        return view;
    }

    static tobrins::common::UILocale& MakeLabel(GameObject& parent, const char* name, const char* token) {
        GameObject& label = parent.CreateChild(name);
        label.AddComponent<platform::ui::Text>();
        auto& locale = label.AddComponent<tobrins::common::UILocale>();
        // The token picks the table row that wraps the value the view sets later; the label has no
        // text of its own here.
        locale.Token = token;
        return locale;
    }

    static PromotionSingleReward& MakeSingle(GameObject& parent, const char* name) {
        GameObject& cell = parent.CreateChild(name);
        PromotionSingleReward::Parts parts;
        // CellTexts recognises a single cell by its Amount child, so this name has to stay in step
        // with that helper.
        parts.Amount = &MakeLabel(cell, "Amount", "SimpleText");
        parts.Count = &MakeLabel(cell, "Count", "SimpleText");
        parts.CountHolder = &cell.CreateChild("CountHolder");
        auto& single = cell.AddComponent<PromotionSingleReward>();
        single.SetParts(parts);
        return single;
    }

    // A configurable offer view of the given kind with a template for single, double and no-ads
    // cells.
    template <typename View = PromotionConfigurableView>
    View& MakeConfigurable() {
        // View may be a subclass of the configurable view: it gets its parts through the same two
        // setters, and the caller receives the concrete type for any further setup.
        GameObject& root = canvas_->CreateChild("Configurable");
        GameObject& group = root.CreateChild("Buttons");
        PromotionViewPriceButtonsGroup::Parts buttonParts;
        buttonParts.PriceButton = MakeButton(group, "Price");
        auto& buttons = group.AddComponent<PromotionViewPriceButtonsGroup>();
        buttons.SetParts(buttonParts);

        GameObject& templates = root.CreateChild("Templates");
        // The templates hang under an inactive parent and so stay off the screen. The cells a test
        // inspects appear under Rewards instead.
        templates.SetActive(false);
        PromotionConfigurableView::ConfigurableParts parts;
        parts.SingleReward = &MakeSingle(templates, "Single");
        GameObject& pair = templates.CreateChild("Double");
        auto& doubleCell = pair.AddComponent<PromotionDoubleReward>();
        // The two inner cells are called A and B because CellTexts tells a double cell by its A
        // child.
        doubleCell.SetSingleRewards({&MakeSingle(pair, "A"), &MakeSingle(pair, "B")});
        parts.DoubleTemplate = &doubleCell;
        GameObject& card = templates.CreateChild("Card");
        auto& cardCell = card.AddComponent<PromotionCardReward>();
        cardCell.SetInfoButton(&card.CreateChild("Info").AddComponent<platform::ui::Button>());
        parts.CardTemplate = &cardCell;
        GameObject& chest = templates.CreateChild("Chest");
        auto& chestCell = chest.AddComponent<PromotionChestReward>();
        // Total is the amount label of the chest; the test for chests expects it hidden for an
        // amount of 1 and shown for 2.
        chestCell.SetParts({&chest.CreateChild("Info").AddComponent<platform::ui::Button>(),
                            &MakeLabel(chest, "Total", "SimpleText"), nullptr});
        parts.ChestTemplate = &chestCell;
        GameObject& noAds = templates.CreateChild("NoAds");
        // This template has no children, so CellTexts finds neither A nor Amount and reports the
        // cell by its name, NoAds.
        parts.NoAdsTemplate = &noAds.AddComponent<PromotionNoAdsReward>();
        GameObject& badge = root.CreateChild("Badge");
        // The badge object and its text are separate parts, so a view can hide the whole badge and
        // not just blank the label.
        parts.PromotionBonus = &badge;
        parts.BonusText = &MakeLabel(badge, "Bonus", "Bonus");
        // The root starts empty, which lets a test take its child count as the number of cells
        // present.
        parts.RewardRoot = &root.CreateChild("Rewards");

        auto& view = root.AddComponent<View>();
        view.SetPromotionParts({&MakeLabel(root, "Title", "SimpleText"), nullptr, &buttons});
        view.SetConfigurableParts(parts);
        return view;
    }

    static PromotionRewardViewData ResourceReward(UniversalRewardType type, std::int64_t amount) {
        PromotionRewardViewData reward;
        reward.Type = type;
        reward.Amount = amount;
        // The amount goes into the reward and into its resource, so both agree whichever of the
        // two a cell reads.
        reward.Resource = ResourceViewData{"key", amount, {}, 0};
        return reward;
    }

    // The texts the reward cells show, in order: one amount a single cell, two a double one.
    static std::vector<std::string> CellTexts(const PromotionConfigurableView& view) {
        std::vector<std::string> texts;
        for (const GameObject* cell : view.RewardCells()) {
            // A double cell keeps its amounts one level down, under A and B, so it is tested for
            // first and joined with a plus. Cells of 1 and 2, then 3 and 4, then no ads, give 1+2,
            // 3+4 and NoAds.
            if (cell->FindChild("A") != nullptr) {
                texts.push_back(Shown(*cell, "A/Amount") + "+" + Shown(*cell, "B/Amount"));
            } else if (cell->FindChild("Amount") != nullptr) {
                texts.push_back(Shown(*cell, "Amount"));
            } else {
                texts.push_back(cell->Name());
            }
        }
        return texts;
    }

    static ButtonWithText MakeButton(GameObject& parent, const char* name) {
        GameObject& button = parent.CreateChild(name);
        GameObject& label = button.CreateChild("Label");
        label.AddComponent<platform::ui::Text>();
        auto& locale = label.AddComponent<tobrins::common::UILocale>();
        locale.Token = "SimpleText";
        // The result holds pointers to components owned by the new child object, so it is usable
        // as long as that object lives.
        return ButtonWithText(&button.AddComponent<platform::ui::Button>(), &locale);
    }

    // Sets a real price and a gem price whatever the type is, so the label on the button tells
    // which of them the view picked.
    static PromotionViewData Offer(PriceType type) {
        PromotionViewData data;
        data.PromotionId = "starter";
        data.RealPrice = "$4.99";
        data.PriceType = type;
        data.GemPriceInt = 250;
        return data;
    }

    // An ASSERT leaves the function it stands in, so a missing button ends this helper and not the
    // calling test. Callers therefore also check bought_ after pressing.
    static void Press(const SingleContentPromotionView& view, const char* name) {
        GameObject* button = view.Owner().FindChild(std::string("Buttons/") + name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetComponent<platform::ui::Button>()->Press());
    }

    // Offers raised by buy clicks, in click order. An entry is a copy, so it can be checked after
    // its view has been destroyed.
    std::vector<PromotionViewData> bought_;
};

TEST_F(PromotionViewsTest, ATwoPriceOfferShowsBothButtonsAndEachRaisesItsOwnPrice) {
    SingleContentPromotionView& view = MakeView(true);
    view.Fill(Offer(PriceType::Both));
    const GameObject& root = view.Owner();

    EXPECT_EQ(view.Id(), "starter");
    EXPECT_EQ(Shown(root, "Buttons/Price/Label"), "$4.99");
    // The sprite tag and the two spaces come from the view code, as the SimpleText row adds
    // nothing to the value.
    EXPECT_EQ(Shown(root, "Buttons/GemPrice/Label"), "<sprite name=ruby>  250");
    EXPECT_TRUE(Active(root, "Buttons/Or"));

    Press(view, "Price");
    Press(view, "GemPrice");
    ASSERT_EQ(bought_.size(), 2u);
    // The offer was filled as Both, yet a click carries one definite price type. That is how a
    // receiver knows which payment was chosen.
    EXPECT_EQ(bought_[0].PriceType, PriceType::Real);
    EXPECT_EQ(bought_[1].PriceType, PriceType::Gems);
}

TEST_F(PromotionViewsTest, AOnePriceOfferShowsOneButtonWithoutTheWordAndRaisesItself) {
    // The third case is the fallback: an offer priced both ways in a group without a gem button
    // shows the real price and is raised as Real, not as Both.
    struct Case {
        PriceType type;
        bool withGemButton;
        std::string price;
    };
    for (const Case& c :
         {Case{PriceType::Real, true, "$4.99"}, Case{PriceType::Gems, true, "<sprite name=ruby>  250"},
          Case{PriceType::Both, false, "$4.99"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        bought_.clear();
        SingleContentPromotionView& view = MakeView(c.withGemButton);
        view.Fill(Offer(c.type));
        const GameObject& root = view.Owner();
        EXPECT_EQ(Shown(root, "Buttons/Price/Label"), c.price);
        EXPECT_FALSE(Active(root, "Buttons/Or"));
        if (c.withGemButton) {
            EXPECT_FALSE(Active(root, "Buttons/GemPrice"));
        }
        Press(view, "Price");
        ASSERT_EQ(bought_.size(), 1u);
        EXPECT_EQ(bought_[0].PriceType, c.type == PriceType::Both ? PriceType::Real : c.type);
        // The next round creates another tree with the same names on the same canvas, so this one
        // is removed first.
        platform::engine::Destroy(view.Owner());
    }
}

TEST_F(PromotionViewsTest,
       AButtonsGroupWithoutItsPriceButtonIsLoggedAndAViewWithoutAGroupStillKeepsTheOffer) {
    GameObject& root = canvas_->CreateChild("Broken");
    // The group gets no SetParts call, so its price button is still unset when Fill reaches it.
    // That is reported in the log and the test goes on.
    auto& buttons = root.CreateChild("Buttons").AddComponent<PromotionViewPriceButtonsGroup>();
    auto& view = root.AddComponent<SingleContentPromotionView>();
    view.SetPromotionParts({nullptr, nullptr, &buttons});
    view.Fill(Offer(PriceType::Real));
    EXPECT_TRUE(log_.Contains("_button is not set in PromotionViewPriceButtonsGroup.ButtonWithText!"));

    GameObject& bare = canvas_->CreateChild("Bare");
    auto& plain = bare.AddComponent<SingleContentPromotionView>();
    // No parts were set on this view at all; Fill still has to store the offer, because Id and
    // Data are read from it.
    plain.Fill(Offer(PriceType::Gems));
    EXPECT_EQ(plain.Id(), "starter");
    EXPECT_EQ(plain.Data().PriceType, PriceType::Gems);
}

TEST_F(PromotionViewsTest, ARefillWithAnotherPriceTypeWiresTheButtonsForTheNewPrices) {
    SingleContentPromotionView& view = MakeView(true);
    view.Fill(Offer(PriceType::Gems));
    // The second Fill has to replace the click handlers of the first. If the old ones stayed
    // subscribed, the two presses below would record more than two offers or carry the wrong price
    // type.
    view.Fill(Offer(PriceType::Both));

    Press(view, "Price");
    Press(view, "GemPrice");
    ASSERT_EQ(bought_.size(), 2u);
    EXPECT_EQ(bought_[0].PriceType, PriceType::Real);
    EXPECT_EQ(bought_[1].PriceType, PriceType::Gems);

    bought_.clear();
    // Going back to one price checks the other direction: the Price button must drop its wiring
    // from the two-price offer.
    view.Fill(Offer(PriceType::Real));
    Press(view, "Price");
    ASSERT_EQ(bought_.size(), 1u);
    EXPECT_EQ(bought_[0].PriceType, PriceType::Real);
}

TEST_F(PromotionViewsTest,
       AConfigurableViewShowsTitleTimerBonusAndOneCellPerRewardAndARefillReplacesTheCells) {
    PromotionConfigurableView& view = MakeConfigurable();
    PromotionViewData data = Offer(PriceType::Real);
    data.TitleKey = "StarterTitle";
    data.BonusText = "50%";
    data.EndTimestamp = kNow + 2 * 3600;
    data.Rewards = {ResourceReward(UniversalRewardType::Gem, 1),
                    ResourceReward(UniversalRewardType::Elixir, 2),
                    ResourceReward(UniversalRewardType::Coin, 3), ResourceReward(UniversalRewardType::Gem, 4),
                    PromotionRewardViewData{UniversalRewardType::NoAds, 0, {}, {}, {}, {}, {}}};
    view.Fill(data);
    const GameObject& root = view.Owner();

    // The title fills the first slot of the header row and the remaining time the second. The time
    // text starts with a space of its own, hence two spaces after the word in.
    EXPECT_EQ(Shown(root, "Title"), "Starter pack ends in  2h 00s");
    EXPECT_EQ(Shown(root, "Badge/Bonus"), "+50%");
    // Neighbouring resource rewards share a double cell in their given order, so four of them make
    // two cells; the no-ads reward takes a cell to itself.
    EXPECT_EQ(CellTexts(view), (std::vector<std::string>{"1+2", "3+4", "NoAds"}));
    // The offer ends 7200 seconds after kNow and the timer is moved to 3660, which leaves 3540
    // seconds, or 59 minutes.
    view.UpdateTimer(kNow + 3600 + 60);
    EXPECT_EQ(Shown(root, "Title"), "Starter pack ends in  59m 00s");

    data.Rewards = {ResourceReward(UniversalRewardType::Worker, 5)};
    view.Fill(data);
    EXPECT_EQ(CellTexts(view), (std::vector<std::string>{"5"}));
    // RewardCells already lists just the new cell, but the children under Rewards are counted
    // after a frame has run, so that old cells awaiting destruction are gone.
    RunFrames(1);
    EXPECT_EQ(root.FindChild("Rewards")->Children().size(), 1u);
}

TEST_F(PromotionViewsTest, CardAndChestCellsOpenTheirInfoByIdExceptForARandomCard) {
    PromotionConfigurableView& view = MakeConfigurable();
    PromotionViewData data = Offer(PriceType::Real);
    std::vector<std::string> opened;
    data.OnCardInfoButtonClicked = [&opened](const std::string& id) { opened.push_back("card " + id); };
    data.OnChestInfoButtonClicked = [&opened](const std::string& id) { opened.push_back("chest " + id); };
    PromotionRewardViewData card{UniversalRewardType::SpecificCard, 3, {}, {}, {}, std::string("card_7")};
    // The random card carries an id as well, and still its info button must be hidden, since there
    // is no particular card to open.
    PromotionRewardViewData random{UniversalRewardType::RandomCard, 1, {}, {}, {}, std::string("Random")};
    PromotionRewardViewData chest{UniversalRewardType::Chest, 1, {}, {}, config::ChestConfig{}, {}};
    chest.Chest->Id = "chest_gold";
    // Copied after the id was set, so both chests share chest_gold and differ in the amount alone.
    PromotionRewardViewData chests = chest;
    chests.Amount = 2;
    data.Rewards = {card, random, chest, chests};
    view.Fill(data);

    const std::vector<GameObject*> cells = view.RewardCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_TRUE(Active(*cells[0], "Info"));
    EXPECT_FALSE(Active(*cells[1], "Info"));
    EXPECT_FALSE(Active(*cells[2], "Total"));
    EXPECT_TRUE(Active(*cells[3], "Total"));
    EXPECT_EQ(Shown(*cells[3], "Total"), "2");
    // The plain card and the double chest are pressed, which covers both callbacks; the prefixes
    // card and chest in the record show that neither call went to the other handler.
    for (GameObject* cell : {cells[0], cells[3]}) {
        ASSERT_TRUE(cell->FindChild("Info")->GetComponent<platform::ui::Button>()->Press());
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"card card_7", "chest chest_gold"}));
}

TEST_F(PromotionViewsTest, AGemOfferThePlayerCannotAffordShowsItsPriceInRedButStillOffersIt) {
    // The two balances sit on either side of the price of 250: with 249 the label is red, with
    // exactly 250 it is white, so an equal balance counts as enough.
    for (const int gems : {249, 250}) {
        SCOPED_TRACE(gems);
        bought_.clear();
        PromotionConfigurableView& view = MakeConfigurable();
        view.BuyButtonClicked().Subscribe([this](const PromotionViewData& data) { bought_.push_back(data); });
        PromotionViewData data = Offer(PriceType::Gems);
        data.GemsCurrent = gems;
        data.BonusText = "10";
        view.Fill(data);
        const auto* label = view.Owner().FindChild("Buttons/Price/Label")->GetComponent<platform::ui::Text>();
        EXPECT_EQ(label->GetColor(),
                  gems < 250 ? (platform::ui::Color{1.0f, 0.0f, 0.0f, 1.0f}) : platform::ui::Color::White());
        // The badge label was built with the Bonus token, yet this gem offer shows the income row,
        // so the view swaps the token before setting the value 10.
        EXPECT_EQ(Shown(view.Owner(), "Badge/Bonus"), "Income +10");
        EXPECT_EQ(Shown(view.Owner(), "Title"), "");
        Press(view, "Price");
        // The red price is a hint and no lock: the click is raised with 249 gems too, and the
        // receiver has to deal with the shortage.
        EXPECT_EQ(bought_.size(), 1u);
        platform::engine::Destroy(view.Owner());
        RunFrames(1);
    }
}

TEST_F(PromotionViewsTest, ATemporaryNoAdsOfferShowsItsBreakApartAndLeavesTheCallersRewardsAlone) {
    auto& view = MakeConfigurable<PromotionTemporaryNoAdsView>();
    GameObject& income = view.Owner().CreateChild("DoubleIncome");
    // Starts inactive, so finding it active later proves that the view switched it on.
    income.SetActive(false);
    auto& doubleIncome = income.AddComponent<PromotionDoubleIncomeReward>();
    doubleIncome.SetTimeLocale(&MakeLabel(income, "Time", "SimpleText"));
    view.SetDoubleIncome(&doubleIncome);

    // An offer without a temporary no-ads reward is turned down before anything changes: no cells
    // appear, although it holds a gem reward, and the income object stays hidden.
    PromotionViewData withoutBreak = Offer(PriceType::Real);
    withoutBreak.Rewards = {ResourceReward(UniversalRewardType::Gem, 7)};
    view.Fill(withoutBreak);
    EXPECT_TRUE(view.RewardCells().empty());
    EXPECT_FALSE(income.ActiveSelf());
    EXPECT_EQ(view.Id(), "");

    PromotionViewData data = Offer(PriceType::Real);
    data.Rewards = {ResourceReward(UniversalRewardType::Gem, 7),
                    PromotionRewardViewData{UniversalRewardType::TemporaryNoAds, 3600, {}, {}, {}, {}, {}}};
    // The view shows the 3600-second break in its own object and just the gem reward as a cell.
    // Leaving the break out of the cells must not shorten the caller's list or the stored data, so
    // both still count two rewards.
    const PromotionViewData shared = data;
    view.Fill(shared);
    EXPECT_TRUE(income.ActiveSelf());
    EXPECT_EQ(Shown(income, "Time"), " 1h");
    EXPECT_EQ(CellTexts(view), (std::vector<std::string>{"7"}));
    EXPECT_EQ(shared.Rewards.size(), 2u);
    EXPECT_EQ(view.Data().Rewards.size(), 2u);
    EXPECT_EQ(Shown(view.Owner(), "Buttons/Price/Label"), "$4.99");
}

TEST_F(PromotionViewsTest, ANoAdsOfferHidesItsBonusBadgeWithoutABonusText) {
    for (const char* bonus : {"", "x2"}) {
        SCOPED_TRACE(bonus);
        auto& view = MakeConfigurable<PromotionNoAdsView>();
        PromotionViewData data = Offer(PriceType::Real);
        data.BonusText = bonus;
        view.Fill(data);
        EXPECT_EQ(Active(view.Owner(), "Badge"), std::string(bonus) != "");
        platform::engine::Destroy(view.Owner());
        RunFrames(1);
    }
}

// The smallest multi-content view: what the base does.
class TestMultyContentView final : public MultyContentPromotionView {};

TEST_F(PromotionViewsTest, AMultiContentViewTakesOnlyAMultiContentModelWithContents) {
    GameObject& root = canvas_->CreateChild("Multi");
    auto& view = root.AddComponent<TestMultyContentView>();
    view.SetMultyContentParts({nullptr, &MakeLabel(root, "Header", "SimpleText")});

    // The same Fill call takes either model, so a wrong one is noticed at run time through the log
    // and not by the compiler.
    view.Fill(Offer(PriceType::Real));
    EXPECT_TRUE(log_.Contains("MultyContentPromotionView is filling not PromotionMultyContentViewData!"));
    tobrins::promotions::PromotionMultyContentViewData datas;
    datas.PromotionId = "vip";
    // Right type but no contents: this is refused too, and the id vip is not taken over until the
    // contents are there.
    view.Fill(datas);
    EXPECT_TRUE(log_.Contains("Datas for promotion view is not filling!"));
    EXPECT_EQ(view.Id(), "");

    datas.contentListsCollection = {Offer(PriceType::Real), Offer(PriceType::Real)};
    view.Fill(datas);
    EXPECT_EQ(view.Id(), "vip");
    EXPECT_EQ(view.Datas().contentListsCollection.size(), 2u);
    // This header is not in the fixture's table, so it is text the view supplies itself.
    EXPECT_EQ(Shown(root, "Header"), "VIP subscribe!");
}

}  // namespace
}  // namespace tobrins::ui::promotions
