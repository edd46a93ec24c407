/*
 * Checks which badge MarkersNotificationsService shows for given game facts, and when it works the
 * badge out again. The fixture owns one MarkersFacts that the service reads by reference, plus the
 * named streams, frame and second signals that tell it to look. Two tables carry most of the load:
 * one sets facts before Initialize and compares the whole badge, the other changes facts
 * afterwards and fires a single trigger. The remaining tests cover repeated values, waiting for
 * the mini-game, disposal, a closed shop, empty sources and the promotion lookups. A changed fact
 * alone never moves a badge; the matching trigger has to fire.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/BigIntExtensions.h"
#include "common/LocaleArgument.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"

namespace tobrins::ui {
namespace {

using field::view::MarkerColor;
using field::view::MarkerIcon;
using platform::reactive::Subject;
using platform::reactive::Unit;
using window::gamehud::MarkersNotificationsService;
using Markers = MarkersNotificationsService;
using ChainPrice = ::tobrins::promotions::ChainContentItemPriceType;

// Every fact a badge reads, held by the test and read through the service's sources.
struct MarkersFacts {
    Markers::DoubleIncomeFacts doubleIncome;
    bool unreadLetters = false;
    Markers::ShopFacts shop;
    std::vector<Markers::CardFacts> cards;
    Markers::EventFacts event;
    bool hasMiniGame = true;
    Markers::MiniGameFacts miniGame;
    Markers::JettonsShopFacts jettonsShop;
    Markers::MagicLevelFacts magicLevel;
    // In order: the link's price, whether a real-money link was already presented, whether ads are
    // off, and whether the chain was shown. The last one starts true because a chain never shown
    // gives a red badge whatever the rest says.
    Markers::ChainFacts chain{ChainPrice::Free, false, false, true};
    Markers::OfferFacts delayedRewards;
    Markers::AdventureFacts adventure;
    bool completedTasks = false;
    Markers::OfferFacts ruby;
    bool vip = false;
};

// The members are public because the trigger table's lambdas reach frame_, second_ and Fire
// through a reference to this base class, which protected access would refuse even inside a TEST_F
// body.
class MarkersNotificationsServiceTest : public ::testing::Test {
public:
    MarkersNotificationsServiceTest() {
        facts_.miniGame.refills.isAdsCountMaximum = false;
        // An adventure never shown turns its badge red before the compasses are looked at, so the
        // tests start from one already shown.
        facts_.adventure.wasShown = true;
    }

    // A service over the facts; every reader and trigger filled unless withReaders is false.
    std::unique_ptr<Markers> Make(bool withReaders = true) {
        Markers::Sources sources;
        // Frame and second signals are handed over even without readers; only the facts and their
        // triggers are optional.
        sources.frame = frame_;
        sources.second = second_;
        if (withReaders) {
            // The readers hold a reference to facts_ itself. Assigning a whole new MarkersFacts to
            // it keeps that reference valid, and the service sees the new values at its next
            // recompute.
            MarkersFacts& f = facts_;
            sources.doubleIncome = [&f] { return f.doubleIncome; };
            // A watch is a number compared from frame to frame, for facts that have no stream of
            // their own. Flags are widened to 0 or 1 to fit, and a change shows only after frame_
            // fires.
            sources.doubleIncomeTrigger.watches = {[&f] { return std::int64_t{f.doubleIncome.canWatchAd}; },
                                                   [&f] { return std::int64_t{f.doubleIncome.isActiveNow}; }};
            sources.hasNotReadLetters = [&f] { return f.unreadLetters; };
            sources.shop = [&f] { return f.shop; };
            sources.shopTrigger.streams = {Stream("shop")};
            sources.cards = [&f] { return f.cards; };
            sources.cardsTrigger.streams = {Stream("cards"), Stream("elixir")};
            sources.event = [&f] { return f.event; };
            sources.eventTrigger.streams = {Stream("eventState"), Stream("eventJettons")};
            sources.eventTrigger.watches = {[&f] { return std::int64_t{f.event.visits}; }};
            sources.hasCurrentMiniGame = [&f] { return f.hasMiniGame; };
            sources.miniGame = [&f] { return f.miniGame; };
            // The "jettons" stream also feeds the jettons shop below, so a single Fire("jettons")
            // recomputes both badges.
            sources.miniGameTrigger.streams = {Stream("jettons")};
            sources.jettonsShop = [&f] { return f.jettonsShop; };
            sources.jettonsShopTrigger.streams = {Stream("jettons"), Stream("extraRewardGiven")};
            sources.magicLevel = [&f] { return f.magicLevel; };
            sources.magicLevelTrigger.streams = {Stream("magicLevel"), Stream("rareItems")};
            sources.chain = [&f] { return f.chain; };
            sources.chainTrigger.streams = {Stream("chainShown")};
            sources.delayedRewards = [&f] { return f.delayedRewards; };
            sources.delayedRewardsTrigger.streams = {Stream("delayedViewed")};
            sources.adventure = [&f] { return f.adventure; };
            sources.adventureTrigger.streams = {Stream("compasses")};
            sources.adventureTrigger.watches = {[&f] { return std::int64_t{f.adventure.wasShown}; }};
            sources.hasCompletedDailyTasks = [&f] { return f.completedTasks; };
            sources.dailyTasksTrigger.streams = {Stream("taskUpdated")};
            sources.rubyPromotion = [&f] { return f.ruby; };
            sources.rubyPromotionTrigger.streams = {Stream("rubyViewed")};
            sources.isVipActive = [&f] { return f.vip; };
        }
        return std::make_unique<Markers>(std::move(sources));
    }

    // Creates the subject on first use; map references stay valid as further names are added. A
    // name that Make never asked for gives a fresh subject nobody listens to, so a misspelt Fire
    // does nothing and raises no error.
    Subject<Unit>& Stream(const std::string& name) { return streams_[name]; }
    void Fire(const std::string& name) { streams_[name].OnNext(); }

    static Markers::ViewData Dot(MarkerColor color) {
        // Undefined stands for "nothing to show" and makes the dot invisible. A badge that is
        // hidden but keeps its colour cannot be built this way and is spelled out in full where it
        // is expected.
        return {color != MarkerColor::Undefined, color, MarkerIcon::Exclamation};
    }

    MarkersFacts facts_;
    Subject<Unit> frame_;
    Subject<Unit> second_;
    std::map<std::string, Subject<Unit>> streams_;
};

// One rule case: the facts it changes, the badge read and what it must be.
struct MarkersRuleCase {
    // The name goes into SCOPED_TRACE, so a failure inside the shared loop tells which row it came
    // from.
    const char* name;
    std::function<void(MarkersFacts&)> arrange;
    // Picks the property out of a service built later in the loop. The reference it returns
    // belongs to that service and is used only while the service lives.
    std::function<const Markers::Property&(const Markers&)> marker;
    Markers::ViewData expected;
};

Markers::ViewData MarkersDotOf(MarkerColor color) {
    return {color != MarkerColor::Undefined, color, MarkerIcon::Exclamation};
}

Markers::ViewData MarkersTextOf(const std::string& token, tobrins::common::LocaleArgument argument) {
    // Text badges are green and carry no icon. The token selects the text pattern and the argument
    // fills it.
    return {true, MarkerColor::Green, MarkerIcon::None, token, tobrins::common::LocaleArguments{argument}};
}

Markers::ViewData MarkersHiddenCountOf(std::int32_t count) {
    // Comparison covers the whole ViewData, so a hidden counter must still match in token, colour
    // and argument: a count of 0 is a hidden "SimpleText" with 0, not an empty badge.
    Markers::ViewData data = MarkersTextOf("SimpleText", count);
    data.IsVisible = false;
    return data;
}

const Markers::Property& MarkersDoubleIncomeOf(const Markers& m) {
    return m.DoubleIncome();
}
const Markers::Property& MarkersShopOf(const Markers& m) {
    return m.Shop();
}
const Markers::Property& MarkersCardsOf(const Markers& m) {
    return m.Cards();
}
const Markers::Property& MarkersEventOf(const Markers& m) {
    return m.Event();
}
const Markers::Property& MarkersMiniGameOf(const Markers& m) {
    return m.MiniGame();
}
const Markers::Property& MarkersJettonsShopOf(const Markers& m) {
    return m.JettonsShopViewData();
}
const Markers::Property& MarkersMagicLevelOf(const Markers& m) {
    return m.MagicLevel();
}
const Markers::Property& MarkersChainOf(const Markers& m) {
    return m.Chain();
}
const Markers::Property& MarkersDelayedOf(const Markers& m) {
    return m.DelayedRewards();
}
const Markers::Property& MarkersAdventureOf(const Markers& m) {
    return m.Adventure();
}
const Markers::Property& MarkersRubyOf(const Markers& m) {
    return m.RubyPromotion();
}
const Markers::Property& MarkersMailOf(const Markers& m) {
    return m.Mail();
}
const Markers::Property& MarkersDailyTasksOf(const Markers& m) {
    return m.DailyTasks();
}
const Markers::Property& MarkersOfferwallOf(const Markers& m) {
    return m.Offerwall();
}

// A jettons shop that is open, with one slot and the given extra rewards.
void MarkersOpenShop(MarkersFacts& f, std::vector<platform::numeric::BigInteger> thresholds,
                     std::int32_t index, std::int64_t spent) {
    // Being unlocked and having a slot are both set, since a shop with no slots leaves its badge
    // untouched and the rules under test would not run.
    f.jettonsShop.isUnlocked = true;
    f.jettonsShop.slotsCount = 1;
    f.jettonsShop.extraRewardThresholds = std::move(thresholds);
    f.jettonsShop.extraRewardIndex = index;
    f.jettonsShop.jettonsSpent = spent;
}

TEST_F(MarkersNotificationsServiceTest, EachRuleGivesItsBadge) {
    const std::vector<MarkersRuleCase> cases = {
        {"double income offered", [](MarkersFacts& f) { f.doubleIncome.canWatchAd = true; },
         MarkersDoubleIncomeOf, MarkersDotOf(MarkerColor::Orange)},
        {"double income running",
         [](MarkersFacts& f) {
             // An ad could be watched, but the bonus is already running, so the badge hides. It
             // keeps the orange colour, which is why the expected value is not a dot of Undefined.
             f.doubleIncome = {true, true, false};
         },
         MarkersDoubleIncomeOf,
         {false, MarkerColor::Orange, MarkerIcon::Exclamation}},
        {"double income under vip",
         [](MarkersFacts& f) {
             f.doubleIncome = {false, true, true};
         },
         MarkersDoubleIncomeOf,
         {false, MarkerColor::Orange, MarkerIcon::Exclamation}},
        {"mail unread", [](MarkersFacts& f) { f.unreadLetters = true; }, MarkersMailOf,
         MarkersDotOf(MarkerColor::Red)},
        {"mail all read",
         [](MarkersFacts&) {},
         MarkersMailOf,
         {false, MarkerColor::Red, MarkerIcon::Exclamation}},
        {"shop free chests at maximum",
         [](MarkersFacts& f) {
             // The flags are free chest, maximum reached, ad chest. With all three set red wins;
             // the next two rows clear one flag at a time to show the order.
             f.shop = {true, true, true};
         },
         MarkersShopOf, MarkersDotOf(MarkerColor::Red)},
        {"shop free chest",
         [](MarkersFacts& f) {
             f.shop = {true, false, true};
         },
         MarkersShopOf, MarkersDotOf(MarkerColor::Green)},
        {"shop ad chest",
         [](MarkersFacts& f) {
             // The maximum flag is still set here, yet without a free chest it does not count and
             // the ad chest's orange shows.
             f.shop = {false, true, true};
         },
         MarkersShopOf, MarkersDotOf(MarkerColor::Orange)},
        {"shop nothing", [](MarkersFacts&) {}, MarkersShopOf, MarkersDotOf(MarkerColor::Undefined)},
        {"cards new one wins over upgrades",
         [](MarkersFacts& f) {
             // Each pair is "new" and "ready to upgrade". One card could be upgraded, which alone
             // would show the text 1, but the new card takes precedence and gives a plain dot.
             f.cards = {{false, true}, {true, false}};
         },
         MarkersCardsOf, MarkersDotOf(MarkerColor::Green)},
        {"cards three ready to upgrade",
         [](MarkersFacts& f) {
             // Three of the four cards have the second flag, so the counter reads 3.
             f.cards = {{false, true}, {false, true}, {false, false}, {false, true}};
         },
         MarkersCardsOf, MarkersTextOf("SimpleText", 3)},
        {"cards none ready",
         [](MarkersFacts& f) {
             f.cards = {{false, false}};
         },
         MarkersCardsOf, MarkersHiddenCountOf(0)},
        {"event claim", [](MarkersFacts& f) { f.event.state = ::tobrins::events::EventState::ClaimRewards; },
         MarkersEventOf, MarkersDotOf(MarkerColor::Green)},
        {"event ready and never visited",
         [](MarkersFacts& f) {
             // State, visits, event jettons. With no visit yet, the orange dot comes before the
             // jettons text even though 1500 are held.
             f.event = {::tobrins::events::EventState::ReadyToPlay, 0, 1500};
         },
         MarkersEventOf, MarkersDotOf(MarkerColor::Orange)},
        {"event visited without jettons",
         [](MarkersFacts& f) {
             f.event = {::tobrins::events::EventState::ReadyToPlay, 1, 0};
         },
         MarkersEventOf, MarkersDotOf(MarkerColor::Undefined)},
        {"event visited with jettons",
         [](MarkersFacts& f) {
             f.event = {::tobrins::events::EventState::ReadyToPlay, 1, 1500};
         },
         MarkersEventOf,
         MarkersTextOf("SimplePlusText", tobrins::common::BigIntExtensions::ToReadable(1500))},
        {"mini-game ad refills at maximum",
         [](MarkersFacts& f) {
             // All refill flags are set at once, so the red of the maximum has to win over the
             // free and ad refills. The next row drops only the maximum and falls to green.
             f.miniGame.refills = {true, true, true};
         },
         MarkersMiniGameOf, MarkersDotOf(MarkerColor::Red)},
        {"mini-game free refill",
         [](MarkersFacts& f) {
             f.miniGame.refills = {false, true, true};
         },
         MarkersMiniGameOf, MarkersDotOf(MarkerColor::Green)},
        {"mini-game 51 jettons at level 10",
         [](MarkersFacts& f) {
             // These rows pin the limits from both sides: 51 jettons are enough at level 10 but
             // not at level 11, and 50 are not enough even at level 0.
             f.miniGame.jettons = 51;
             f.miniGame.level = 10;
         },
         MarkersMiniGameOf, MarkersDotOf(MarkerColor::Green)},
        {"mini-game 51 jettons at level 11",
         [](MarkersFacts& f) {
             f.miniGame.jettons = 51;
             f.miniGame.level = 11;
         },
         MarkersMiniGameOf, MarkersDotOf(MarkerColor::Undefined)},
        {"mini-game 50 jettons at level 0", [](MarkersFacts& f) { f.miniGame.jettons = 50; },
         MarkersMiniGameOf, MarkersDotOf(MarkerColor::Undefined)},
        {"mini-game ad refill", [](MarkersFacts& f) { f.miniGame.refills.hasAdsReward = true; },
         MarkersMiniGameOf, MarkersDotOf(MarkerColor::Orange)},
        {"jettons shop extra reward reached",
         [](MarkersFacts& f) {
             // Index 1 selects the threshold 200, and 200 spent meets it exactly, so the
             // comparison includes equality. The next row spends 199 and gets nothing.
             MarkersOpenShop(f, {100, 200}, 1, 200);
         },
         MarkersJettonsShopOf, MarkersDotOf(MarkerColor::Red)},
        {"jettons shop extra reward not reached",
         [](MarkersFacts& f) {
             MarkersOpenShop(f, {100, 200}, 1, 199);
         },
         MarkersJettonsShopOf, MarkersDotOf(MarkerColor::Undefined)},
        {"jettons shop index past the last reward",
         [](MarkersFacts& f) {
             // Two thresholds have the indexes 0 and 1, so index 2 means every extra reward was
             // given. The 5000 spent must not bring the badge back.
             MarkersOpenShop(f, {100, 200}, 2, 5000);
         },
         MarkersJettonsShopOf, MarkersDotOf(MarkerColor::Undefined)},
        {"jettons shop negative index counts as past",
         [](MarkersFacts& f) { MarkersOpenShop(f, {0}, -1, 5000); }, MarkersJettonsShopOf,
         MarkersDotOf(MarkerColor::Undefined)},
        {"jettons shop without extra rewards goes on to the refills",
         [](MarkersFacts& f) {
             // With an empty list there is no extra reward to compare, whatever was spent, and the
             // free refill decides the colour.
             MarkersOpenShop(f, {}, 0, 5000);
             f.jettonsShop.refills.hasFreeReward = true;
         },
         MarkersJettonsShopOf, MarkersDotOf(MarkerColor::Green)},
        {"jettons shop ad refills at maximum",
         [](MarkersFacts& f) {
             // Nothing is spent against a threshold of 100, so the extra reward stays silent and
             // the refill flags are what is tested.
             MarkersOpenShop(f, {100}, 0, 0);
             f.jettonsShop.refills = {true, false, false};
         },
         MarkersJettonsShopOf, MarkersDotOf(MarkerColor::Red)},
        {"jettons shop ad refill",
         [](MarkersFacts& f) {
             MarkersOpenShop(f, {100}, 0, 0);
             f.jettonsShop.refills.hasAdsReward = true;
         },
         MarkersJettonsShopOf, MarkersDotOf(MarkerColor::Orange)},
        {"magic level up",
         [](MarkersFacts& f) {
             // The flags are level up, legendary upgrade, rare upgrade with crystals, rare upgrade
             // with scrolls. Each following row removes the current winner, walking down from red
             // through green to orange.
             f.magicLevel = {true, true, true, true};
         },
         MarkersMagicLevelOf, MarkersDotOf(MarkerColor::Red)},
        {"magic legendary upgrade",
         [](MarkersFacts& f) {
             f.magicLevel = {false, true, false, true};
         },
         MarkersMagicLevelOf, MarkersDotOf(MarkerColor::Green)},
        {"magic rare upgrade with crystals",
         [](MarkersFacts& f) {
             f.magicLevel = {false, false, true, true};
         },
         MarkersMagicLevelOf, MarkersDotOf(MarkerColor::Green)},
        {"magic rare upgrade with scrolls only",
         [](MarkersFacts& f) {
             f.magicLevel = {false, false, false, true};
         },
         MarkersMagicLevelOf, MarkersDotOf(MarkerColor::Orange)},
        {"chain never shown whatever its price",
         [](MarkersFacts& f) {
             // A real link already presented would hide the badge, as the next row shows; never
             // having been shown is checked first and gives red.
             f.chain = {ChainPrice::Real, true, false, false};
         },
         MarkersChainOf, MarkersDotOf(MarkerColor::Red)},
        {"chain real link already presented",
         [](MarkersFacts& f) {
             f.chain = {ChainPrice::Real, true, false, true};
         },
         MarkersChainOf, MarkersDotOf(MarkerColor::Undefined)},
        {"chain real link not presented",
         [](MarkersFacts& f) {
             f.chain = {ChainPrice::Real, false, false, true};
         },
         MarkersChainOf, MarkersDotOf(MarkerColor::Orange)},
        {"chain ad link with ads",
         [](MarkersFacts& f) {
             f.chain = {ChainPrice::Ads, false, false, true};
         },
         MarkersChainOf, MarkersDotOf(MarkerColor::Orange)},
        {"chain ad link without ads",
         [](MarkersFacts& f) {
             // An ad link when ads are off costs the player nothing to open, so it is coloured
             // like a free link.
             f.chain = {ChainPrice::Ads, false, true, true};
         },
         MarkersChainOf, MarkersDotOf(MarkerColor::Green)},
        {"chain free link", [](MarkersFacts&) {}, MarkersChainOf, MarkersDotOf(MarkerColor::Green)},
        {"delayed rewards not active",
         [](MarkersFacts& f) {
             // The flags are active, viewed, something to claim. An inactive offer hides its badge
             // even with a pack unlocked, so activity is checked first.
             f.delayedRewards = {false, false, true};
         },
         MarkersDelayedOf, MarkersDotOf(MarkerColor::Undefined)},
        {"delayed rewards not viewed",
         [](MarkersFacts& f) {
             f.delayedRewards = {true, false, false};
         },
         MarkersDelayedOf, MarkersDotOf(MarkerColor::Red)},
        {"delayed rewards viewed with an unlocked pack",
         [](MarkersFacts& f) {
             f.delayedRewards = {true, true, true};
         },
         MarkersDelayedOf, MarkersDotOf(MarkerColor::Green)},
        {"delayed rewards viewed, nothing unlocked",
         [](MarkersFacts& f) {
             f.delayedRewards = {true, true, false};
         },
         MarkersDelayedOf, MarkersDotOf(MarkerColor::Undefined)},
        {"ruby not viewed",
         [](MarkersFacts& f) {
             f.ruby = {true, false, false};
         },
         MarkersRubyOf, MarkersDotOf(MarkerColor::Red)},
        {"ruby viewed and claimable",
         [](MarkersFacts& f) {
             f.ruby = {true, true, true};
         },
         MarkersRubyOf, MarkersDotOf(MarkerColor::Green)},
        {"ruby closed",
         [](MarkersFacts& f) {
             // Same three flags as the delayed rewards. Viewed and claimable would be green, but a
             // closed promotion overrides both.
             f.ruby = {false, true, true};
         },
         MarkersRubyOf, MarkersDotOf(MarkerColor::Undefined)},
        {"daily task completed", [](MarkersFacts& f) { f.completedTasks = true; }, MarkersDailyTasksOf,
         MarkersDotOf(MarkerColor::Red)},
        {"adventure never shown", [](MarkersFacts& f) { f.adventure.wasShown = false; }, MarkersAdventureOf,
         MarkersDotOf(MarkerColor::Red)},
        {"adventure compasses and a cell to open",
         [](MarkersFacts& f) {
             f.adventure.compasses = 7;
             f.adventure.hasUnlockedEntity = true;
         },
         MarkersAdventureOf, MarkersTextOf("SimpleText", tobrins::common::BigIntExtensions::ToReadable(7))},
        {"adventure bonus off hides whatever the compasses",
         [](MarkersFacts& f) {
             // Unlike the rows that follow, this one sets no initial compass count, and the bonus
             // is then off: 1000 compasses against a threshold of 1 still show nothing.
             f.adventure.compasses = 1000;
             f.adventure.bonusThresholds = {1};
         },
         MarkersAdventureOf, MarkersDotOf(MarkerColor::Undefined)},
        {"adventure bonus threshold reached and unclaimed",
         [](MarkersFacts& f) {
             // 15 held minus 5 at the start is 10 collected, which reaches the thresholds 5 and 10
             // but not 20. Only 5 was claimed, so the 10 is still waiting and the dot is green.
             f.adventure.compasses = 15;
             f.adventure.initialCompassesCount = 5;
             f.adventure.bonusThresholds = {5, 10, 20};
             f.adventure.claimedRewards = {5};
         },
         MarkersAdventureOf, MarkersDotOf(MarkerColor::Green)},
        {"adventure reached thresholds all claimed",
         [](MarkersFacts& f) {
             f.adventure.compasses = 15;
             f.adventure.initialCompassesCount = 5;
             f.adventure.bonusThresholds = {5, 10, 20};
             // Same numbers as above, but 5 and 10 are now both claimed and 20 is out of reach, so
             // nothing is left to announce.
             f.adventure.claimedRewards = {5, 10};
         },
         MarkersAdventureOf, MarkersDotOf(MarkerColor::Undefined)},
        {"adventure spent below the start reaches nothing",
         [](MarkersFacts& f) {
             // 0 minus 5 gives -5, below even a threshold of 0. Comparing the held amount without
             // the subtraction would wrongly count 0 as reached.
             f.adventure.compasses = 0;
             f.adventure.initialCompassesCount = 5;
             f.adventure.bonusThresholds = {0};
         },
         MarkersAdventureOf, MarkersDotOf(MarkerColor::Undefined)},
        {"offerwall always orange", [](MarkersFacts&) {}, MarkersOfferwallOf,
         MarkersDotOf(MarkerColor::Orange)},
    };
    for (const MarkersRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        facts_ = MarkersFacts{};
        // The reset above also drops what the constructor set, so the shown flag is set again;
        // otherwise the adventure rows would meet the red "never shown" rule first.
        facts_.adventure.wasShown = true;
        c.arrange(facts_);
        const auto service = Make();
        // No trigger is fired in this test: Initialize alone must compute every badge from the
        // facts arranged before it.
        service->Initialize();
        // Guards the dereference below, since a badge not computed yet is an empty optional rather
        // than a hidden one.
        ASSERT_TRUE(c.marker(*service).Value().has_value());
        EXPECT_EQ(*c.marker(*service).Value(), c.expected);
    }
}

// Each trigger recomputes its badge: the facts change, the trigger fires, the badge follows.
TEST_F(MarkersNotificationsServiceTest, EachTriggerRecomputesItsBadge) {
    struct TriggerCase {
        const char* name;
        std::function<void(MarkersFacts&)> change;
        std::function<void(MarkersNotificationsServiceTest&)> fire;
        std::function<const Markers::Property&(const Markers&)> marker;
        // The badge must show the opposite value before the trigger, so every row tests a real
        // flip.
        bool visibleAfter;
    };
    const auto fire = [](const char* stream) {
        // Only the pointer is captured, which is enough because the callers pass string literals.
        return [stream](MarkersNotificationsServiceTest& t) { t.Fire(stream); };
    };
    const auto nextFrame = [](MarkersNotificationsServiceTest& t) { t.frame_.OnNext(); };
    const std::vector<TriggerCase> cases = {
        {"double income watch", [](MarkersFacts& f) { f.doubleIncome.canWatchAd = true; }, nextFrame,
         MarkersDoubleIncomeOf, true},
        {"mail each second", [](MarkersFacts& f) { f.unreadLetters = true; },
         [](MarkersNotificationsServiceTest& t) { t.second_.OnNext(); }, MarkersMailOf, true},
        {"shop flags", [](MarkersFacts& f) { f.shop.isAdChestAvailable = true; }, fire("shop"), MarkersShopOf,
         true},
        {"cards data changed",
         [](MarkersFacts& f) {
             f.cards = {{true, false}};
         },
         fire("cards"), MarkersCardsOf, true},
        {"elixir redraw",
         [](MarkersFacts& f) {
             f.cards = {{false, true}};
         },
         fire("elixir"), MarkersCardsOf, true},
        {"event state", [](MarkersFacts& f) { f.event.state = ::tobrins::events::EventState::ClaimRewards; },
         fire("eventState"), MarkersEventOf, true},
        {"event visits watch",
         [](MarkersFacts& f) {
             f.event.state = ::tobrins::events::EventState::ReadyToPlay;
             // Of the three facts changed, visits is the only one watched per frame. Its step to 1
             // is what makes the frame recompute the badge; state and jettons are read along with
             // it.
             f.event.visits = 1;
             f.event.eventJettons = 3;
         },
         nextFrame, MarkersEventOf, true},
        {"event jettons redraw", [](MarkersFacts& f) { f.event.eventJettons = 4; }, fire("eventJettons"),
         MarkersEventOf, true},
        {"jettons redraw for the mini-game", [](MarkersFacts& f) { f.miniGame.jettons = 60; },
         fire("jettons"), MarkersMiniGameOf, true},
        {"extra reward given", [](MarkersFacts& f) { f.jettonsShop.jettonsSpent = 10; },
         fire("extraRewardGiven"), MarkersJettonsShopOf, true},
        {"rare items", [](MarkersFacts& f) { f.magicLevel.canUpgradeRareItemWithScrolls = true; },
         fire("rareItems"), MarkersMagicLevelOf, true},
        {"chain shown",
         [](MarkersFacts& f) {
             // The only row that ends hidden: the loop starts it from a real link not yet
             // presented, which is orange, and presenting it clears the dot.
             f.chain = {ChainPrice::Real, true, false, true};
         },
         fire("chainShown"), MarkersChainOf, false},
        {"delayed rewards viewed",
         [](MarkersFacts& f) {
             f.delayedRewards = {true, false, false};
         },
         fire("delayedViewed"), MarkersDelayedOf, true},
        {"adventure shown watch", [](MarkersFacts& f) { f.adventure.wasShown = false; }, nextFrame,
         MarkersAdventureOf, true},
        {"compasses redraw",
         [](MarkersFacts& f) {
             f.adventure.compasses = 2;
             f.adventure.hasUnlockedEntity = true;
         },
         fire("compasses"), MarkersAdventureOf, true},
        {"task updated", [](MarkersFacts& f) { f.completedTasks = true; }, fire("taskUpdated"),
         MarkersDailyTasksOf, true},
        {"ruby viewed",
         [](MarkersFacts& f) {
             f.ruby = {true, false, false};
         },
         fire("rubyViewed"), MarkersRubyOf, true},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        facts_ = MarkersFacts{};
        facts_.adventure.wasShown = true;
        // An open shop with 0 of 10 spent gives the jettons shop a computed, hidden badge to start
        // from. A closed shop would leave it without a fresh value, and the "extra reward given"
        // row needs 10 to be reached later.
        MarkersOpenShop(facts_, {10}, 0, 0);
        if (!c.visibleAfter) {
            facts_.chain = {ChainPrice::Real, false, false, true};
        }
        const auto service = Make();
        service->Initialize();
        ASSERT_TRUE(c.marker(*service).Value().has_value());
        EXPECT_NE(c.marker(*service).Value()->IsVisible, c.visibleAfter);
        c.change(facts_);
        // Checked again between the change and the trigger, so a badge that followed the facts by
        // itself would fail here.
        EXPECT_NE(c.marker(*service).Value()->IsVisible, c.visibleAfter) << "changed before its trigger";
        c.fire(*this);
        EXPECT_EQ(c.marker(*service).Value()->IsVisible, c.visibleAfter);
    }
}

TEST_F(MarkersNotificationsServiceTest, PropertiesPublishOnlyRealChanges) {
    const auto service = Make();
    service->Initialize();
    int published = 0;
    // Skip(1) drops the value replayed on subscribing, so the counter sees later publications
    // only. The subscription is kept in a named variable so that it lasts to the end of the test.
    const auto subscription = service->Shop().Skip(1).Subscribe([&published] { ++published; });
    Fire("shop");
    Fire("shop");
    // Two recomputes gave a badge equal to the current one, and neither was published.
    EXPECT_EQ(published, 0);
    facts_.shop.isAdChestAvailable = true;
    Fire("shop");
    Fire("shop");
    // The first of the two fires turns the badge orange and is published; the second computes the
    // same value and is not.
    EXPECT_EQ(published, 1);
}

TEST_F(MarkersNotificationsServiceTest, MiniGameBadgeWaitsForTheMiniGameAndEndsAtDispose) {
    facts_.hasMiniGame = false;
    facts_.miniGame.refills.hasFreeReward = true;
    {
        const auto service = Make();
        service->Initialize();
        // With no current mini-game the badge is left without a value, not set to hidden, although
        // a free refill is already on offer.
        EXPECT_FALSE(service->MiniGame().Value().has_value());
        Fire("jettons");
        // Only "more than zero" is required, because both Initialize and the jettons trigger may
        // have a wait under way.
        EXPECT_GT(service->PendingMiniGameWaits(), 0);
        frame_.OnNext();
        EXPECT_FALSE(service->MiniGame().Value().has_value());
        facts_.hasMiniGame = true;
        // Waits are checked on frames, so the mini-game is noticed at this one. The badge then
        // gets its green for the free refill and no wait remains.
        frame_.OnNext();
        ASSERT_TRUE(service->MiniGame().Value().has_value());
        EXPECT_EQ(*service->MiniGame().Value(), Dot(MarkerColor::Green));
        EXPECT_EQ(service->PendingMiniGameWaits(), 0);
    }
    // Second half: the service is disposed while still waiting. Neither the mini-game's arrival on
    // a frame nor the stream may set the badge after that.
    facts_.hasMiniGame = false;
    const auto service = Make();
    service->Initialize();
    service->Dispose();
    EXPECT_EQ(service->PendingMiniGameWaits(), 0);
    facts_.hasMiniGame = true;
    frame_.OnNext();
    Fire("jettons");
    EXPECT_FALSE(service->MiniGame().Value().has_value()) << "a disposed service sets no badge";
}

TEST_F(MarkersNotificationsServiceTest, ClosedJettonsShopLeavesItsBadgeAsItWas) {
    MarkersOpenShop(facts_, {10}, 0, 10);
    const auto service = Make();
    service->Initialize();
    ASSERT_EQ(*service->JettonsShopViewData().Value(), Dot(MarkerColor::Red));
    facts_.jettonsShop.slotsCount = 0;
    // Nothing spent would clear the red dot in an open shop. It stays because a shop without slots
    // skips the update altogether, and the same facts take effect once the slot is back.
    facts_.jettonsShop.jettonsSpent = 0;
    Fire("extraRewardGiven");
    EXPECT_EQ(*service->JettonsShopViewData().Value(), Dot(MarkerColor::Red));
    facts_.jettonsShop.slotsCount = 1;
    Fire("extraRewardGiven");
    EXPECT_EQ(*service->JettonsShopViewData().Value(), Dot(MarkerColor::Undefined));
}

TEST_F(MarkersNotificationsServiceTest, MissingServicesGiveHiddenBadges) {
    // Every reader is empty here. Even the mini-game badge, which otherwise waits for its game,
    // must get a value at once, and that value is hidden.
    const auto service = Make(false);
    service->Initialize();
    for (const Markers::Property* marker :
         {&service->MiniGame(), &service->DoubleIncome(), &service->Mail(), &service->Shop(),
          &service->Cards(), &service->Event(), &service->MagicLevel(), &service->Chain(),
          &service->DelayedRewards(), &service->DailyTasks(), &service->Adventure(),
          &service->JettonsShopViewData(), &service->RubyPromotion()}) {
        ASSERT_TRUE(marker->Value().has_value());
        EXPECT_FALSE(marker->Value()->IsVisible);
    }
    // The offerwall depends on no fact, so it shows even without any reader.
    EXPECT_TRUE(service->Offerwall().Value()->IsVisible);
}

TEST_F(MarkersNotificationsServiceTest, PromotionBadges) {
    const auto service = Make();
    // Initialize is not needed: the promotion badges are computed from the arguments at each call.
    // The first argument pairs an id with a count, the second lists ids that matter only when the
    // count is 0: "none" is orange and "idle" hidden, while "one" is green by its count.
    const auto mega = service->GetDataForMegaPromotions(
        {{"none", 0}, {"idle", 0}, {"one", 1}, {"two", 2}, {"three", 3}}, {"none", "one"});
    EXPECT_EQ(mega.at("none"), Dot(MarkerColor::Orange));
    EXPECT_EQ(mega.at("idle"), Dot(MarkerColor::Undefined));
    EXPECT_EQ(mega.at("one"), Dot(MarkerColor::Green));
    EXPECT_EQ(mega.at("two"), Dot(MarkerColor::Red));
    // Colours exist for the counts 1 and 2; a 3 falls through to a hidden badge.
    EXPECT_EQ(mega.at("three"), Dot(MarkerColor::Undefined));
    // The result is keyed by id, so a repeated id collapses into one entry.
    EXPECT_EQ(service->GetDataForSpecialPromotions({"s", "s"}).size(), 1U);
    EXPECT_EQ(service->GetDataForSpecialPromotions({"s"}).at("s"), Dot(MarkerColor::Orange));
    for (const bool vip : {false, true}) {
        SCOPED_TRACE(vip);
        // The same service is used for both passes, so the VIP state has to be read at each call
        // rather than kept from construction.
        facts_.vip = vip;
        // An active VIP hides this badge but leaves it orange, so the value is written out; the
        // gift badge below stays visible and only changes colour.
        EXPECT_EQ(service->GetDataForVIPPromotions({"v"}).at("v"),
                  Markers::ViewData(!vip, MarkerColor::Orange, MarkerIcon::Exclamation));
        EXPECT_EQ(service->GetDataForVIPGiftPromotions({"g"}).at("g"),
                  Dot(vip ? MarkerColor::Green : MarkerColor::Orange));
    }
}

}  // namespace
}  // namespace tobrins::ui
