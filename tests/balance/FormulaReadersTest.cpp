/*
 * Checks the readers that turn formula texts into typed functions with fixed parameter names, and
 * the caches some of them keep. One large table calls the readers with weighted texts so that a
 * swapped parameter changes the result. The caching tests compare the identity of compiled
 * functions: the same identity means a kept function was handed out, a different one means the
 * text was compiled again. They cover the mystery barrel reader, whose kept functions are dropped
 * on a config reload, and the card drop chances, which keep functions per rarity, text and engine.
 */
#include <any>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "balance/CardDropChancesExtensions.h"
#include "balance/ChainPromotionFormulaInfo.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/EventChestFormulaInfo.h"
#include "balance/EventCrownRewardFormulaInfo.h"
#include "balance/EventRatingFormulaInfo.h"
#include "balance/EventRewardFromRockFormulaInfo.h"
#include "balance/FormulaException.h"
#include "balance/HistoryWeightFormulaInfo.h"
#include "balance/MysteryBarrelFormulaInfo.h"
#include "balance/RandomScrollsFormulaInfo.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
#include "balance/ShaftFormulaInfo.h"
#include "balance/StorageMiniGameFormulaInfo.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "config/CardDropChances.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::balance {
namespace {

using config::CardDropChances;
using platform::numeric::BigInteger;
using test_support::CompiledIdentity;
using test_support::EngineFixture;

// Brings amounts to double so that they share one table with the readers that return plain
// numbers. The expected values are small whole numbers, which a double holds exactly.
double Value(const BigInteger& value) {
    return value.ToDouble();
}

class FormulaReadersTest : public EngineFixture {};

// Each formula weighs its parameters by powers of ten, so a name given in the wrong place, or a
// wrong parameter type, shows in the digits.
TEST_F(FormulaReadersTest, EachReaderPassesItsParametersByNameInItsOrder) {
    FormulaEngine& engine = Engine();
    const ChainPromotionFormulaInfo chain(engine);
    const UniversalRewardFormulaInfo universal(engine);
    const ShaftFormulaInfo shaft(engine);
    const RewardFromRockFillFormulaInfo rock(engine);
    // The event reader is given the main rock reader as well as the engine, since it passes the
    // shared rock formulas on to it.
    const EventRewardFromRockFormulaInfo eventRock(engine, rock);
    // The empty list means that there is no reload signal to listen to. The reader is not const
    // because its parse functions update what it keeps.
    MysteryBarrelFormulaInfo barrel(engine, {});
    const StorageMiniGameFormulaInfo storage(engine);
    const RandomScrollsFormulaInfo scrolls(engine);
    const HistoryWeightFormulaInfo history(engine);
    const EventRatingFormulaInfo rating(engine);
    const EventCrownRewardFormulaInfo crowns(engine);
    const EventChestFormulaInfo eventChest(engine);
    ChestFormulaInfo chest(engine);
    CardDropChances cardChances;
    // Card chances spell the count givenCount, while the chest texts below use giveCount.
    cardChances.insert_or_assign(common::RarityType::Rare, "givenCount + 10 * historyLength");

    // Called with (1, 2) this gives 1 + 20 = 21, and with the two swapped 12, so the order of the
    // arguments can be read from the result.
    const std::string two = "giveCount + 10 * historyLength";
    // The third parameter takes the hundreds: (1, 2, 3) gives 1 + 20 + 300 = 321 and (3, 2, 1)
    // gives 123.
    const std::string three = "giveCount + 10 * historyLength + 100 * idCount";
    struct Case {
        const char* reader;
        std::function<double()> run;
        double expected;
    };
    // The lambdas capture the readers by reference, so the readers must stay alive until the loop
    // below has run. A text is compiled when its row runs, not when the table is built.
    const std::vector<Case> cases = {
        {"chain event and chest",
         [&] {
             return Value(chain.ParseRewardAmountFormulaWithMagicEventAndChestBonus(
                 "bi(magicEventBonus + 10 * magicChestBonus)")(1, 2));
         },
         21},
        {"chain event",
         [&] {
             return Value(chain.ParseRewardAmountFormulaWithMagicEventBonus("bi(magicEventBonus * 2)")(3));
         },
         6},
        {"chain chest",
         [&] {
             return Value(chain.ParseRewardAmountFormulaWithMagicChestBonus("bi(magicChestBonus * 3)")(2));
         },
         6},
        {"chain plain", [&] { return Value(chain.ParseRewardAmountFormula("bi(5)")()); }, 5},
        {"resource value", [&] { return Value(universal.ParseResourceValueFormula("bi(7)")()); }, 7},
        {"worker level", [&] { return double(universal.ParseWorkerLevelFormula("3 + 1")()); }, 4},
        {"shaft income",
         [&] {
             // Arguments 1, 2.0, 3, 4, 5.0 give 1 + 20 + 300 + 4000 + 50000 = 54321. The terms
             // with real factors go through bi so that they can be added to amounts.
             return Value(shaft.ParseShaftRewardFormula(
                 "bi(baseIncome + 10 * cardMultiplier) + 100 * shaftLevel + 1000 * bonusLevelMultiplier + "
                 "bi(10000 * shaftBonus)")(1, 2.0, 3, 4, 5.0));
         },
         54321},
        {"rock coins",
         [&] {
             // Six parameters take one digit each: 1 + 20 + 300 + 4000 + 50000 + 600000 = 654321.
             return Value(rock.ParseCoinRewardFormula(
                 "income + bi(10 * baseCoefficient) + 100 * automatedMines + 1000 * allMines + "
                 "bi(10000 * itemBonus + 100000 * zoneBonus)")(1, 2, 3, 4, 5, 6));
         },
         654321},
        {"elixir in rock", [&] { return Value(rock.ParseElixirInRockFormula("bi(2)")()); }, 2},
        {"random elixir", [&] { return Value(rock.ParseRandomDropElixirFormula("bi(3)")()); }, 3},
        {"crown in rock", [&] { return Value(eventRock.ParseCrownInRockFormula("bi(4)")()); }, 4},
        {"random crown", [&] { return Value(eventRock.ParseRandomDropCrownFormula("bi(5)")()); }, 5},
        {"barrel workers",
         [&] {
             return Value(
                 barrel.ParseWorkerCountFormula("bi(minLevelOfFieldWorker + 10 * levelOfPaidWorker)")(1, 2));
         },
         21},
        {"barrel emergency",
         [&] { return double(barrel.ParseIsEmergencyBarrelFormula("workerLevelDelta * 2")(3)); }, 6},
        {"barrel ads",
         [&] { return double(barrel.ParseIsAdsBarrelFormula("fourHourCount + 10 * oneHourCount")(1, 2)); },
         21},
        {"barrel regular",
         [&] {
             // The four hour count comes first, as in the ads formula: 2 + 10 * 1 = 12, where the
             // ads row passes 1 and 2 and gets 21.
             return double(barrel.ParseIsRegularBarrelFormula("fourHourCount + 10 * oneHourCount")(2, 1));
         },
         12},
        {"barrel trash", [&] { return Value(barrel.ParseTrashRewardCoinsFormula("bi(9)")()); }, 9},
        {"barrel weight",
         [&] {
             // This reader takes historyLength first and givenCount second, the reverse of the
             // storage, scrolls and history readers. Arguments 1, 2, 3 therefore give 1 + 20 + 300
             // only with this text.
             return double(barrel.ParseRewardWeightFormula(
                 "historyLength + 10 * givenCount + 100 * workerDelta")(1, 2, 3));
         },
         321},
        {"barrel coefficient", [&] { return double(barrel.ParseCoefficient("1.5")()); }, 1.5},
        {"storage ultimate",
         [&] {
             return double(storage.ParseUltimatePrizeDropChance("givenCount + 10 * historyLength")(1, 2));
         },
         21},
        {"storage prize",
         [&] { return double(storage.ParseDropChance("givenCount + 10 * historyLength")(2, 1)); }, 12},
        {"scrolls",
         [&] {
             // The cast makes givenCount whole before the sum. The engine does not narrow a real
             // result to an integer by itself, so a text for a whole-number function has to do it.
             return double(scrolls.ParseRandomScrollsFormula(
                 "(int) givenCount + 10 * historyLength + 100 * foundRareItemCount")(1, 2, 3));
         },
         321},
        {"history weight",
         [&] {
             return double(history.ParseRandomRewardWeightFormula("givenCount + 10 * historyLength")(1, 2));
         },
         21},
        {"event rating", [&] { return Value(rating.ParseRatingFormula("bi(minutes * 2)")(1.5)); }, 3},
        {"event amount", [&] { return Value(crowns.ParseAmountFormula("bi(4)")()); }, 4},
        {"event chest crowns", [&] { return Value(eventChest.ParseCrownFormula("bi(5)")()); }, 5},
        {"chest cards", [&] { return double(chest.ParseTotalCardsFormula("6")()); }, 6},
        {"chest guaranteed cards", [&] { return double(chest.ParseGuaranteedCardsFormula("2")()); }, 2},
        {"chest min elixir", [&] { return Value(chest.ParseMinElixirFormula("bi(10)")()); }, 10},
        {"chest max elixir", [&] { return Value(chest.ParseMaxElixirFormula("bi(11)")()); }, 11},
        {"chest min jettons", [&] { return Value(chest.ParseMinJettonFormula("bi(12)")()); }, 12},
        {"chest max jettons", [&] { return Value(chest.ParseMaxJettonFormula("bi(13)")()); }, 13},
        {"chest scrolls", [&] { return Value(chest.ParseScrollCountFormula("bi(14)")()); }, 14},
        {"chest scroll chance", [&] { return double(chest.ParseScrollsDropChanceFormula(two)(1, 2)); }, 21},
        {"chest jetton chance", [&] { return double(chest.ParseJettonsDropChanceFormula(two)(2, 1)); }, 12},
        {"chest card chance", [&] { return double(chest.ParseCardsDropChanceFormula(two)(3, 1)); }, 13},
        {"guaranteed uncommon",
         [&] { return double(chest.ParseGuaranteedUncommonCardFormula(three)(1, 2, 3)); }, 321},
        {"guaranteed rare", [&] { return double(chest.ParseGuaranteedRareCardFormula(three)(3, 2, 1)); },
         123},
        {"random common", [&] { return double(chest.ParseRandomCommonCardFormula(three)(1, 1, 1)); }, 111},
        {"random uncommon", [&] { return double(chest.ParseRandomUncommonCardFormula(three)(2, 0, 1)); },
         102},
        {"random rare", [&] { return double(chest.ParseRandomRareCardFormula(three)(0, 2, 1)); }, 120},
        {"common card slot",
         [&] {
             return double(chest.ParseRandomCommonCardSlotFormula("commonCardCount + 10 * slotsTaken")(1, 2));
         },
         21},
        {"card drop chance",
         [&] {
             // The text is not passed here; it is looked up in cardChances by rarity and compiled
             // with the engine given.
             return double(
                 CardDropChancesExtensions::GetFormula(cardChances, common::RarityType::Rare, engine)(1, 2));
         },
         21},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reader);
        EXPECT_DOUBLE_EQ(row.run(), row.expected);
    }
    // Stands outside the table because the result is a string; it also shows that the formula
    // language joins strings with +.
    EXPECT_EQ(storage.ParseChestIdFormula("\"iron_\" + \"chest\"")(), "iron_chest");
}

TEST_F(FormulaReadersTest, TheChestsSpellTheCountGiveCountAndEveryOtherReaderGivenCount) {
    ChestFormulaInfo chest(Engine());
    const HistoryWeightFormulaInfo history(Engine());
    try {
        // The name is unknown to the chest reader, so parsing itself throws and the function is
        // not called.
        chest.ParseScrollsDropChanceFormula("10.0 / (1.0 + givenCount)");
        FAIL() << "a chest formula compiled with givenCount";
    } catch (const FormulaException& error) {
        // The message lists the names the chest reader offers, which shows its spelling directly
        // and not just that something failed.
        EXPECT_NE(std::string(error.what()).find("Variables:[giveCount, historyLength]"), std::string::npos);
    }
    EXPECT_THROW(chest.ParseRandomRareCardFormula("givenCount"), FormulaException);
    EXPECT_THROW(history.ParseRandomRewardWeightFormula("giveCount"), FormulaException);
    // With the right spelling the same text compiles: 10 / (1 + 4) = 2.
    EXPECT_FLOAT_EQ(chest.ParseScrollsDropChanceFormula("10.0 / (1.0 + giveCount)")(4, 0), 2.0f);
}

TEST_F(FormulaReadersTest, TheLiveEventRockReaderHandsTheRockFormulasToTheMainOne) {
    // Stands in for the main reader. It notes which function was asked and with what text, and
    // returns a different amount from each, so a call handed to the wrong function shows in both
    // the list and the result.
    class RecordingRock final : public IRewardFromRockFillFormulaInfo {
    public:
        // The text is recorded but not compiled, so a bare letter will do as a formula.
        AmountFunction ParseElixirInRockFormula(const std::string& formula) const override {
            asked.push_back("elixir " + formula);
            return [] { return BigInteger(1); };
        }
        AmountFunction ParseRandomDropElixirFormula(const std::string& formula) const override {
            asked.push_back("random " + formula);
            return [] { return BigInteger(2); };
        }
        CoinRewardFunction ParseCoinRewardFormula(const std::string& formula) const override {
            asked.push_back("coins " + formula);
            return [](const BigInteger&, float, std::int32_t, std::int32_t, float, float) {
                return BigInteger(3);
            };
        }
        // Mutable because the interface declares the parse functions const, and they must still
        // record the call.
        mutable std::vector<std::string> asked;
    };
    // Declared before eventRock, so it is destroyed after the reader that uses it.
    const RecordingRock main;
    const EventRewardFromRockFormulaInfo eventRock(Engine(), main);
    // The engine has no variable of this name; had the event reader compiled the text itself, it
    // would throw instead of returning 1.
    EXPECT_EQ(eventRock.ParseElixirInRockFormula("a")(), BigInteger(1));
    EXPECT_EQ(eventRock.ParseRandomDropElixirFormula("b")(), BigInteger(2));
    EXPECT_EQ(eventRock.ParseCoinRewardFormula("c")(0, 0, 0, 0, 0, 0), BigInteger(3));
    EXPECT_EQ(main.asked, (std::vector<std::string>{"elixir a", "random b", "coins c"}));
    // Crown formulas are not handed over: the event reader compiles them with its own engine, and
    // 6 is an amount the recording reader cannot give.
    EXPECT_EQ(eventRock.ParseCrownInRockFormula("bi(2) * 3")(), BigInteger(6));
}

// A function a reader gave, kept alive so that its compiled tree cannot be freed and its address
// taken by a later compilation.
struct Kept {
    // The type is erased because the cached kinds have different signatures, yet they must all fit
    // one struct.
    std::any function;
    const void* identity = nullptr;
};

template <typename Signature>
Kept Keep(std::function<Signature> function) {
    // Taken before the function is moved into the result, since a moved-from std::function no
    // longer has a dependable content.
    const void* identity = CompiledIdentity(function);
    return {std::move(function), identity};
}

// What every cached kind of the mystery barrel reader does with a text: compiles it, or gives the
// function it kept.
struct CachedKind {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. They
    // wrap functions of different signatures as Kept, so one loop can test all kinds.
    Kept (*parse)(MysteryBarrelFormulaInfo& reader, const std::string& text);
};

// The worker count is left out on purpose, because the reader compiles it on every call. A kind
// that starts to be cached belongs in this table, which both the text test and the reload test run
// through.
const CachedKind kCachedKinds[] = {
    {"emergency", [](MysteryBarrelFormulaInfo& r,
                     const std::string& t) { return Keep(r.ParseIsEmergencyBarrelFormula(t)); }},
    {"ads",
     [](MysteryBarrelFormulaInfo& r, const std::string& t) { return Keep(r.ParseIsAdsBarrelFormula(t)); }},
    {"regular", [](MysteryBarrelFormulaInfo& r,
                   const std::string& t) { return Keep(r.ParseIsRegularBarrelFormula(t)); }},
    {"trash coins",
     [](MysteryBarrelFormulaInfo& r, const std::string& t) {
         // This kind returns an amount, so the bare number is wrapped in bi; the other kinds take
         // it as it is.
         return Keep(r.ParseTrashRewardCoinsFormula("bi(" + t + ")"));
     }},
    {"reward weight",
     [](MysteryBarrelFormulaInfo& r, const std::string& t) { return Keep(r.ParseRewardWeightFormula(t)); }},
    {"coefficient",
     [](MysteryBarrelFormulaInfo& r, const std::string& t) { return Keep(r.ParseCoefficient(t)); }},
};

TEST_F(FormulaReadersTest, TheMysteryBarrelReaderKeepsTheLastTextOfEachKind) {
    for (const CachedKind& kind : kCachedKinds) {
        SCOPED_TRACE(kind.name);
        // A new reader for each kind, so nothing kept by an earlier round can answer for this one.
        MysteryBarrelFormulaInfo reader(Engine(), {});
        const Kept first = kind.parse(reader, "1.5");
        // Two null identities would be equal and let the next check pass without proving anything,
        // so the test stops here if there is none.
        ASSERT_NE(first.identity, nullptr);
        EXPECT_EQ(kind.parse(reader, "1.5").identity, first.identity);
        // Alternating texts compile every time: only the last one is kept.
        const Kept other = kind.parse(reader, "2.5");
        EXPECT_NE(other.identity, first.identity);
        // After 1.5 and 2.5 the first text comes back and is compiled a third time. The two
        // earlier functions are still held, so a new address cannot be one of theirs.
        const Kept again = kind.parse(reader, "1.5");
        EXPECT_NE(again.identity, first.identity);
        EXPECT_NE(again.identity, other.identity);
    }
    MysteryBarrelFormulaInfo reader(Engine(), {});
    // The kinds keep their entries apart.
    const Kept ads = Keep(reader.ParseIsAdsBarrelFormula("0.5"));
    // The same text goes to two kinds. A cache keyed by the text alone would hand the ads function
    // to the regular formula.
    const Kept regular = Keep(reader.ParseIsRegularBarrelFormula("0.5"));
    EXPECT_NE(regular.identity, ads.identity);
    // Parsing the regular formula did not push out the ads entry.
    EXPECT_EQ(Keep(reader.ParseIsAdsBarrelFormula("0.5")).identity, ads.identity);
    // The tobrin count is compiled on every call.
    const Kept workers = Keep(reader.ParseWorkerCountFormula("bi(levelOfPaidWorker)"));
    // Both functions are alive while they are compared, so different identities mean two
    // compilations.
    EXPECT_NE(Keep(reader.ParseWorkerCountFormula("bi(levelOfPaidWorker)")).identity, workers.identity);
}

// Lets a test raise the reload signal by hand, without loading any config.
class AnnouncingConfigs final : public state::SpecificConfigContainer {
public:
    void AnnounceReload() { OnInitializedSubject.OnNext(); }
};

TEST_F(FormulaReadersTest, TheMysteryBarrelReaderCompilesAgainAfterAConfigReload) {
    AnnouncingConfigs modeConfigs;
    platform::reactive::Subject<platform::reactive::Unit> globalReloads;
    // Held by pointer so that it can be destroyed in the middle of the test, while both signals
    // still exist. Two signals are passed, one for the configs of the mode and one for the global
    // ones, and either must drop what the reader keeps.
    auto reader = std::make_unique<MysteryBarrelFormulaInfo>(
        Engine(), std::vector{modeConfigs.OnInitialized(), globalReloads.AsObservable()});
    // One reader serves all the kinds here, so a reload has to be effective for each of them.
    for (const CachedKind& kind : kCachedKinds) {
        SCOPED_TRACE(kind.name);
        const Kept before = kind.parse(*reader, "1.5");
        // Shows that the function was really kept before the reload; otherwise the changed
        // identity below would prove nothing.
        EXPECT_EQ(kind.parse(*reader, "1.5").identity, before.identity);
        modeConfigs.AnnounceReload();
        const Kept afterModeReload = kind.parse(*reader, "1.5");
        EXPECT_NE(afterModeReload.identity, before.identity);
        globalReloads.OnNext();
        // The global signal comes after the text was compiled and kept again, so the new identity
        // is due to this signal and not to the first one.
        EXPECT_NE(kind.parse(*reader, "1.5").identity, afterModeReload.identity);
    }
    // A reader of an ended scene no longer listens.
    reader.reset();
    // Nothing is asserted after these two calls. A subscription that outlived the reader would
    // call into a destroyed object.
    modeConfigs.AnnounceReload();
    globalReloads.OnNext();
}

TEST_F(FormulaReadersTest, CardDropChancesCompileOncePerRarityTextAndEngine) {
    CardDropChances chances;
    chances.insert_or_assign(common::RarityType::Common, "70.0");
    chances.insert_or_assign(common::RarityType::Rare, "25.0 / (1.0 + givenCount)");
    const auto rare = CardDropChancesExtensions::GetFormula(chances, common::RarityType::Rare, Engine());
    // 25 / (1 + 4) = 5; the history length is not used by this text.
    EXPECT_FLOAT_EQ(rare(4, 0), 5.0f);
    EXPECT_EQ(
        CompiledIdentity(CardDropChancesExtensions::GetFormula(chances, common::RarityType::Rare, Engine())),
        CompiledIdentity(rare));
    const auto commonWeight =
        CardDropChancesExtensions::GetFormula(chances, common::RarityType::Common, Engine());
    // Rarities keep their functions apart within one config object.
    EXPECT_NE(CompiledIdentity(commonWeight), CompiledIdentity(rare));

    // A config filled anew in place keeps the object, not the formula.
    chances.insert_or_assign(common::RarityType::Rare, "historyLength");
    // The text under Rare has changed, so the function kept for the old text must not be used: the
    // new one returns the history length, 9, where the old one would give 5.
    EXPECT_FLOAT_EQ(CardDropChancesExtensions::GetFormula(chances, common::RarityType::Rare, Engine())(4, 9),
                    9.0f);

    // A reload puts a new object in the old one's place; what the old one kept goes with it.
    const auto beforeReload =
        CardDropChancesExtensions::GetFormula(chances, common::RarityType::Rare, Engine());
    // The text stays the same on purpose, so neither it nor the rarity can explain a new
    // compilation; the new object alone must cause it. Holding beforeReload keeps its address from
    // being reused.
    chances = CardDropChances({{common::RarityType::Rare, "historyLength"}});
    EXPECT_NE(
        CompiledIdentity(CardDropChancesExtensions::GetFormula(chances, common::RarityType::Rare, Engine())),
        CompiledIdentity(beforeReload));

    // The configs outlive the scene: another scene's engine compiles its own.
    const auto kept = CardDropChancesExtensions::GetFormula(chances, common::RarityType::Rare, Engine());
    // The second engine lives beside the first. A kept function belongs to the engine that
    // compiled it, so the same config and text must be compiled again for this one, and is then
    // kept for it as well.
    const std::unique_ptr<FormulaEngine> next = MakeEngine();
    const auto fromNext = CardDropChancesExtensions::GetFormula(chances, common::RarityType::Rare, *next);
    EXPECT_NE(CompiledIdentity(fromNext), CompiledIdentity(kept));
    EXPECT_EQ(
        CompiledIdentity(CardDropChancesExtensions::GetFormula(chances, common::RarityType::Rare, *next)),
        CompiledIdentity(fromNext));

    try {
        // A rarity missing from the config is reported as std::out_of_range with the rarity in the
        // message, which sets it apart from a text that does not compile.
        CardDropChancesExtensions::GetFormula(chances, common::RarityType::Epic, Engine());
        FAIL() << "a rarity without a formula gave one";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Random card weight formula not found. Rarity:Epic");
    }
    // giveCount is the spelling of the chests and unknown here, so the FormulaException of the
    // compilation passes through GetFormula to the caller.
    EXPECT_THROW(
        CardDropChancesExtensions::GetFormula(CardDropChances({{common::RarityType::Rare, "giveCount"}}),
                                              common::RarityType::Rare, Engine()),
        FormulaException);
}

}  // namespace
}  // namespace tobrins::balance
