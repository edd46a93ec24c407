// Every formula text of the default content pack compiles with the parameters of the reader that
// compiles it in the game. A text that does not compile fails here, naming the document and the
// member; a formula member that no reader is known for fails too, so that a new kind of formula
// cannot slip past unchecked.

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "balance/CardDropChancesExtensions.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/EventChestFormulaInfo.h"
#include "balance/EventCrownRewardFormulaInfo.h"
#include "balance/EventRatingFormulaInfo.h"
#include "balance/EventRewardFromRockFormulaInfo.h"
#include "balance/HistoryWeightFormulaInfo.h"
#include "balance/MysteryBarrelFormulaInfo.h"
#include "balance/RandomScrollsFormulaInfo.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
#include "balance/ShaftFormulaInfo.h"
#include "balance/StorageMiniGameFormulaInfo.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "config/CardDropChances.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"

namespace tobrins::balance {
namespace {

using config::CardDropChances;
using platform::json::Value;
using platform::numeric::BigInteger;

// The scene's readers over one engine, with the shaft work service registered as the scene does
// before any formula is compiled.
struct Readers {
    // In the initialiser list the name engine means the parameter, so each reader is built on the
    // caller's engine. The struct keeps only a reference to it, so the engine has to outlive the
    // readers.
    explicit Readers(FormulaEngine& engine)
        : engine(engine),
          universal(engine),
          shaft(engine),
          rock(engine),
          eventRock(engine, rock),
          barrel(engine, {}),
          storage(engine),
          scrolls(engine),
          history(engine),
          rating(engine),
          eventAmounts(engine),
          eventChest(engine),
          chest(engine) {}

    FormulaEngine& engine;
    UniversalRewardFormulaInfo universal;
    ShaftFormulaInfo shaft;
    RewardFromRockFillFormulaInfo rock;
    // Built from rock, so rock has to stay declared above it: members are initialised in
    // declaration order, whatever order the constructor's list has.
    EventRewardFromRockFormulaInfo eventRock;
    MysteryBarrelFormulaInfo barrel;
    StorageMiniGameFormulaInfo storage;
    RandomScrollsFormulaInfo scrolls;
    HistoryWeightFormulaInfo history;
    EventRatingFormulaInfo rating;
    EventCrownRewardFormulaInfo eventAmounts;
    EventChestFormulaInfo eventChest;
    ChestFormulaInfo chest;
};

using Compile = void (*)(Readers& readers, const std::string& text, const Value& owner);

// A tobrin reward's value is its level, any other reward's value an amount.
bool IsWorkerReward(const Value& owner) {
    // The reward kind may stand under either key, and one match is enough: an owner with another
    // "type" but a "rewardType" of "Worker" still counts. A key that is absent or holds no string
    // is passed over.
    for (const char* key : {"type", "rewardType"}) {
        const Value* type = owner.Find(key);
        if (type != nullptr && type->IsString() && type->AsString() == "Worker") {
            return true;
        }
    }
    return false;
}

// The text alone does not tell which parameters it may use, so the object that holds it decides.
// The table uses this function for members that can belong to either kind of reward.
void ResourceValue(Readers& r, const std::string& text, const Value& owner) {
    if (IsWorkerReward(owner)) {
        r.universal.ParseWorkerLevelFormula(text);
    } else {
        r.universal.ParseResourceValueFormula(text);
    }
}

// Where formulas stand in the pack: the document's file name (a glob) and the member's path, whose
// parts are keys or array indexes; "*" stands for any one part, "**" for any number of them.
struct Site {
    // Compared with the file name only, without its directory, so a document can move to another
    // folder and still match.
    const char* document;
    const char* path;
    // A text fails by an exception from this call; whatever the parse returns is dropped. It is a
    // plain function pointer, so a lambda in the table cannot capture anything and gets all it
    // needs through its arguments.
    Compile compile;
};

// Each entry that matches a text compiles it, not just the first one, so the order of entries
// carries no meaning and overlapping entries each apply their own parameters. An entry's index
// also selects its counter in matches_. A new entry needs at least one matching text in the pack,
// or the end of the test fails.
const Site kSites[] = {
    // Chests of the modes.
    {"ChestsConfig.json", "*.totalCardsFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseTotalCardsFormula(t); }},
    {"ChestsConfig.json", "*.guaranteedCards.*", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseGuaranteedCardsFormula(t); }},
    {"ChestsConfig.json", "*.minElixirFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseMinElixirFormula(t); }},
    {"ChestsConfig.json", "*.maxElixirFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseMaxElixirFormula(t); }},
    {"ChestsConfig.json", "*.minJettonFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseMinJettonFormula(t); }},
    {"ChestsConfig.json", "*.maxJettonFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseMaxJettonFormula(t); }},
    {"ChestsConfig.json", "*.scrollsFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseScrollCountFormula(t); }},
    {"ChestsConfig.json", "*.scrollsDropChanceFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseScrollsDropChanceFormula(t); }},
    {"ChestsConfig.json", "*.jettonsDropChanceFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseJettonsDropChanceFormula(t); }},
    {"ChestsConfig.json", "*.guaranteedUncommonCardFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseGuaranteedUncommonCardFormula(t); }},
    {"ChestsConfig.json", "*.guaranteedRareCardFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseGuaranteedRareCardFormula(t); }},
    {"ChestsConfig.json", "*.randomCommonCardFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseRandomCommonCardFormula(t); }},
    {"ChestsConfig.json", "*.randomUncommonCardFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseRandomUncommonCardFormula(t); }},
    {"ChestsConfig.json", "*.randomRareCardFormula", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseRandomRareCardFormula(t); }},
    {"ChestsConfig.json", "*.randomCommonCardSlotFormulaA", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseRandomCommonCardSlotFormula(t); }},
    {"ChestsConfig.json", "*.randomCommonCardSlotFormulaB", [](Readers& r, const std::string& t, const Value&) { r.chest.ParseRandomCommonCardSlotFormula(t); }},
    {"ChestsConfig.json", "*.rarityWeights.*", [](Readers& r, const std::string& t, const Value&) {
         // GetFormula takes its text out of a chances table by rarity, so the text is wrapped in a
         // table of one entry. Common is just the key it is stored and fetched under; the rarity
         // named in the document plays no part here.
         CardDropChancesExtensions::GetFormula(CardDropChances({{common::RarityType::Common, t}}), common::RarityType::Common, r.engine);
     }},
    {"CardDropChances.json", "*", [](Readers& r, const std::string& t, const Value&) {
         // The path "*" covers the top-level members only, and each text is wrapped in the same
         // one-entry way as the chests' rarity weights.
         CardDropChancesExtensions::GetFormula(CardDropChances({{common::RarityType::Common, t}}), common::RarityType::Common, r.engine);
     }},
    {"EventChestsConfig.json", "*.CrownFormula", [](Readers& r, const std::string& t, const Value&) { r.eventChest.ParseCrownFormula(t); }},
    // Rewards of mined rock.
    {"CoinRewardsFromRockFillConfig.json", "rewardFormula", [](Readers& r, const std::string& t, const Value&) { r.rock.ParseCoinRewardFormula(t); }},
    {"RewardFromRockFillConfig.json", "elixirInRockFormula", [](Readers& r, const std::string& t, const Value&) { r.rock.ParseElixirInRockFormula(t); }},
    {"RewardFromRockFillConfig.json", "randomDropElixirFormula", [](Readers& r, const std::string& t, const Value&) { r.rock.ParseRandomDropElixirFormula(t); }},
    {"RewardFromRockFillConfig.json", "rewards.*.randomWithHistory.weights.*", [](Readers& r, const std::string& t, const Value&) { r.history.ParseRandomRewardWeightFormula(t); }},
    {"EventRewardFromRockFillConfig.json", "crownInRockFormula", [](Readers& r, const std::string& t, const Value&) { r.eventRock.ParseCrownInRockFormula(t); }},
    {"EventRewardFromRockFillConfig.json", "randomDropCrownFormula", [](Readers& r, const std::string& t, const Value&) { r.eventRock.ParseRandomDropCrownFormula(t); }},
    // Shafts.
    {"ShaftsConfig.json", "*.incomeFormula", [](Readers& r, const std::string& t, const Value&) { r.shaft.ParseShaftRewardFormula(t); }},
    {"ShaftBonusLevelsConfig*.json", "elixirRewardFormula", [](Readers& r, const std::string& t, const Value&) { r.engine.ParseAsDelegate<BigInteger()>(t, {}); }},
    {"ShaftBonusLevelMagicDustFormulasConfig.json", "ShaftBonusLevelFormulas.*.*", [](Readers& r, const std::string& t, const Value&) {
         // The parameter list follows the text: "shaftLevel * 2" is compiled with one integer
         // parameter, "5" with none.
         if (t.find("shaftLevel") != std::string::npos) {
             r.engine.ParseAsDelegate<BigInteger(std::int32_t)>(t, {"shaftLevel"});
         } else {
             r.engine.ParseAsDelegate<BigInteger()>(t, {});
         }
     }},
    {"ShaftBonusLevelMagicDustFormulasConfig.json", "comparisonFormula", [](Readers& r, const std::string& t, const Value&) { r.engine.ParseAsDelegate<std::int32_t(float)>(t, {"value"}); }},
    // The mystery barrel, and its campaign overrides.
    {"MysteryBarrelConfigs.json", "mysteryBarrel.*.emergencyWorkerChanceFormula", [](Readers& r, const std::string& t, const Value&) { r.barrel.ParseIsEmergencyBarrelFormula(t); }},
    {"MysteryBarrelConfigs.json", "mysteryBarrel.*.adsRewardsWeightFormula", [](Readers& r, const std::string& t, const Value&) { r.barrel.ParseIsAdsBarrelFormula(t); }},
    {"MysteryBarrelConfigs.json", "mysteryBarrel.*.regularRewardChanceFormula", [](Readers& r, const std::string& t, const Value&) { r.barrel.ParseIsRegularBarrelFormula(t); }},
    {"MysteryBarrelConfigs.json", "mysteryBarrel.*.trashRewardCoins", [](Readers& r, const std::string& t, const Value&) { r.barrel.ParseTrashRewardCoinsFormula(t); }},
    {"MysteryBarrelConfigs.json", "mysteryBarrel.*.*.*.weightFormula", [](Readers& r, const std::string& t, const Value&) { r.barrel.ParseRewardWeightFormula(t); }},
    {"MysteryBarrelConfigs.json", "mysteryBarrel.*.*.*.valueFormula", [](Readers& r, const std::string& t, const Value& owner) {
         // ResourceValue does not fit here: a worker reward of the barrel goes to the barrel's own
         // ParseWorkerCountFormula instead of the universal worker level reader. Other rewards
         // share the universal amount reader.
         if (IsWorkerReward(owner)) {
             r.barrel.ParseWorkerCountFormula(t);
         } else {
             r.universal.ParseResourceValueFormula(t);
         }
     }},
    {"MysteryBarrelCampaignConfigs.json", "overrideConfigs.*.*.adsRewardsWeightFormula", [](Readers& r, const std::string& t, const Value&) { r.barrel.ParseIsAdsBarrelFormula(t); }},
    {"MysteryBarrelCampaignConfigs.json", "overrideConfigs.*.*.workerLevelFormula", [](Readers& r, const std::string& t, const Value&) { r.barrel.ParseWorkerCountFormula(t); }},
    {"MysteryBarrelCampaignConfigs.json", "overrideConfigs.*.*.coefficientValueFormula", [](Readers& r, const std::string& t, const Value&) { r.barrel.ParseCoefficient(t); }},
    // Items and scrolls.
    {"RareItemsConfig.json", "*.randomScrollFormula", [](Readers& r, const std::string& t, const Value&) { r.scrolls.ParseRandomScrollsFormula(t); }},
    {"ItemsAndMagicConfig.json", "chestScrollDropFormula", [](Readers& r, const std::string& t, const Value&) { r.history.ParseRandomRewardWeightFormula(t); }},
    // Live-event reward lines and rating.
    {"EventCrownRewards*.json", "*.*.amount", [](Readers& r, const std::string& t, const Value&) { r.eventAmounts.ParseAmountFormula(t); }},
    {"EventKeyRewards*.json", "*.*.amount", [](Readers& r, const std::string& t, const Value&) { r.eventAmounts.ParseAmountFormula(t); }},
    {"EventRatingConfig*.json", "*", [](Readers& r, const std::string& t, const Value&) { r.rating.ParseRatingFormula(t); }},
    // The storage mini-game, the wheel and reward lines of every kind.
    {"StorageMiniGameConfig.json", "ultimatePrizeDropFormula", [](Readers& r, const std::string& t, const Value&) { r.storage.ParseUltimatePrizeDropChance(t); }},
    {"StorageMiniGameConfig.json", "*.*.dropChanceFormula", [](Readers& r, const std::string& t, const Value&) { r.storage.ParseDropChance(t); }},
    {"StorageMiniGameConfig.json", "*.*.valueFormula", &ResourceValue},
    {"WheelConfig.json", "slots.*.value", &ResourceValue},
    {"*.json", "**.rewardAmount", &ResourceValue},
    {"ParametersConfigMerge.json", "adventureInitialCompasses", &ResourceValue},
    // Formulas of features whose readers live with the feature: the free chest's weights (evaluated
    // right after "counter" is set), the gifts' activation day, the cones per drop, the surprise
    // weights.
    {"FreeChestConfig.json", "formulas.*", [](Readers& r, const std::string& t, const Value&) {
         // The delegate below takes no parameters, so a text can reach "counter" only as a
         // variable of the engine, which is why it is set before the parse.
         r.engine.SetVariable("counter", 0);
         r.engine.ParseAsDelegate<float()>(t, {});
     }},
    {"GiftConfigs.json", "*.promoDaysElapsedFormula", [](Readers& r, const std::string& t, const Value&) { r.engine.ParseAsDelegate<bool(std::int32_t)>(t, {"day"}); }},
    {"ConesConfig*.json", "conesRewardsLines.*.formulaForConesIssue", [](Readers& r, const std::string& t, const Value&) {
         // Names and types pair up by position: the two levels and the interval are integers, and
         // the premium multiplier, third in the list, is the float.
         r.engine.ParseAsDelegate<float(std::int32_t, std::int32_t, float, std::int32_t)>(
             t, {"workerLevel", "entityLevel", "conesPremiumMultiplier", "conesTimerInterval"});
     }},
    {"SurpriseConfig.json", "probabilities.*.*", [](Readers& r, const std::string& t, const Value&) {
         // Nine types for nine names, paired by position: the five point values are integers and
         // the four history values are floats. A parameter added to one list needs its partner at
         // the same place in the other.
         r.engine.ParseAsDelegate<float(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, float, float, float, float)>(
             t, {"gemsPoints", "runesPoints", "paymentPoints", "magicPoints", "totalPoints", "rewardHistoryLength",
                 "rewardHistoryCount", "openingHistoryLength", "openingHistoryCount"});
     }},
};

// Tells whether the path from index at onwards fits the pattern from index from onwards; callers
// start with 0 for both. Each call settles one pattern part and leaves the remainder to a
// recursive call.
bool PathMatches(const std::vector<std::string>& path, std::size_t at,
                 const std::vector<std::string_view>& pattern, std::size_t from) {
    if (from == pattern.size()) {
        // With the pattern used up, the path must be used up too. "*.incomeFormula" therefore
        // matches a.incomeFormula, but neither a.incomeFormula.x nor a.b.incomeFormula.
        return at == path.size();
    }
    if (pattern[from] == "**") {
        // Tries each length for "**", from no parts up to all that remain. For "**.rewardAmount"
        // and the path slots, 2, rewardAmount, the tries at 0 and 1 fail and the one at 2
        // succeeds. The bound includes path.size(), so a closing "**" can also match nothing.
        for (std::size_t skip = at; skip <= path.size(); ++skip) {
            if (PathMatches(path, skip, pattern, from + 1)) {
                return true;
            }
        }
        return false;
    }
    // The length test has to come first, as it keeps path[at] from being read past the end when
    // the pattern is longer than the path.
    return at < path.size() && (pattern[from] == "*" || pattern[from] == path[at]) &&
           PathMatches(path, at + 1, pattern, from + 1);
}

// Splits at each dot: "rewards.*.weights" gives rewards, * and weights, and a text without a dot
// gives one part. The parts are views into the pattern's characters, which must outlive them; the
// table's string literals do. A key that itself contains a dot cannot be spelled out in a pattern,
// only covered by a wildcard.
std::vector<std::string_view> Parts(std::string_view pattern) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = pattern.find('.', start);
        parts.push_back(
            pattern.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

// Serves the failure messages only; matching works on the separate parts. The path slots, 2, value
// becomes "slots.2.value", where an array index looks the same as a key.
std::string Joined(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& part : path) {
        text += text.empty() ? part : "." + part;
    }
    return text;
}

// Ignores case, so that both incomeFormula and ShaftBonusLevelFormulas count.
bool NamesAFormula(const std::string& key) {
    std::string lower(key);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char holding a non-ASCII byte can have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("formula") != std::string::npos;
}

class ContentFormulasTest : public test_support::EngineFixture {
protected:
    // Visits the document depth first and hands each string to Check. The one path vector is
    // shared by the whole recursion: each push is undone by a pop after the nested call, so path
    // is the same on return as on entry. Numbers, booleans and nulls take none of the branches.
    // The owner is the object or array directly around the value, and null for the document's
    // root.
    void Walk(const std::string& document, const Value& value, std::vector<std::string>& path,
              const Value* owner) {
        if (value.IsObject()) {
            for (const auto& [key, member] : value.Members()) {
                path.push_back(key);
                Walk(document, member, path, &value);
                path.pop_back();
            }
        } else if (value.IsArray()) {
            for (std::size_t index = 0; index < value.Size(); ++index) {
                path.push_back(std::to_string(index));
                Walk(document, value[index], path, &value);
                path.pop_back();
            }
        } else if (value.IsString()) {
            // A document that consists of a single string has no owner, so the value stands in for
            // it and Check always gets a valid reference. The path is empty in that case.
            Check(document, value.AsString(), path, owner != nullptr ? *owner : value);
        }
    }

    void Check(const std::string& document, const std::string& text, const std::vector<std::string>& path,
               const Value& owner) {
        // The document arrives as a path relative to the config root, while the table's globs name
        // bare files.
        const std::string fileName = std::filesystem::path(document).filename().string();
        bool known = false;
        // The loop does not stop at the first match, so that each matching entry is counted and
        // tried.
        for (std::size_t site = 0; site < std::size(kSites); ++site) {
            if (::fnmatch(kSites[site].document, fileName.c_str(), 0) != 0 ||
                !PathMatches(path, 0, Parts(kSites[site].path), 0)) {
                continue;
            }
            known = true;
            // Counted before the compile, so a text that fails to compile is reported once and
            // does not also make its entry look unmatched at the end of the test.
            ++matches_[site];
            // The exception is caught for each text separately and turned into a non-fatal
            // failure, so one run reports all broken formulas of the pack instead of ending at the
            // first.
            try {
                kSites[site].compile(*readers_, text, owner);
            } catch (const std::exception& error) {
                ADD_FAILURE() << document << " member " << Joined(path) << " (" << kSites[site].path
                              << ") does not compile: " << error.what();
            }
        }
        // Only the last key is judged, and only when no entry matched: an unlisted "bonusFormula"
        // fails, an unlisted "title" is ignored. The empty test protects back() for a document
        // that is a bare string.
        if (!known && !path.empty() && NamesAFormula(path.back())) {
            ADD_FAILURE() << document << " member " << Joined(path)
                          << " holds a formula no reader is known for: \"" << text << "\"";
        }
    }

    // Empty until the test body creates it, because the "shaft" variable has to be registered
    // first. Check dereferences it, so Walk must not run before that.
    std::unique_ptr<Readers> readers_;
    // Texts matched per table entry, with the same indexes as kSites.
    std::vector<int> matches_ = std::vector<int>(std::size(kSites), 0);
};

TEST_F(ContentFormulasTest, EveryFormulaOfThePackCompilesWithItsReadersParameters) {
    // The engine is handed only the address of this object, so it lives in the test body, where it
    // lasts through all the compiles below.
    test_support::FakeShafts shafts;
    Engine().SetVariable<IShaftWorkFacts>("shaft", &shafts);
    readers_ = std::make_unique<Readers>(Engine());

    const std::filesystem::path root = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs";
    // Has to be fatal: the directory iterator below throws when the folder does not exist.
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    std::vector<std::filesystem::path> documents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The extension is compared exactly, so a file ending in ".JSON" would not be picked up.
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            documents.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes failures appear in the same order
    // on each run.
    std::sort(documents.begin(), documents.end());
    for (const std::filesystem::path& document : documents) {
        const std::string name = std::filesystem::relative(document, root).string();
        const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(document);
        // An unreadable document ends the test at once, whereas one that is no valid JSON is
        // reported below and the walk goes on with the next.
        ASSERT_TRUE(text.has_value()) << name;
        Value parsed;
        try {
            parsed = platform::json::Parse(*text);
        } catch (const std::exception& error) {
            ADD_FAILURE() << name << " is no JSON document: " << error.what();
            continue;
        }
        // A fresh path for each document, since Walk expects it to be empty at the root.
        std::vector<std::string> path;
        Walk(name, parsed, path, nullptr);
    }

    // A place that matches nothing any more checks nothing: the table must follow the pack.
    for (std::size_t site = 0; site < std::size(kSites); ++site) {
        // The counts cover the whole pack, so a glob such as "EventRatingConfig*.json" needs a
        // match in just one of its documents. A document skipped above as invalid JSON adds no
        // counts, so entries that only it could match are reported here as well.
        EXPECT_GT(matches_[site], 0) << "no formula of the pack at " << kSites[site].document << " "
                                     << kSites[site].path;
    }
}

}  // namespace
}  // namespace tobrins::balance
