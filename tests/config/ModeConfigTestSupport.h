/*
 * Builds a small content pack in code and runs the mode and event containers on it, so that a test
 * can state exactly which configs exist. A test first adds providers, rotations and versions,
 * which refer to one another by asset key; Start then writes the version list, loads the pack and
 * creates the containers. After that the test sets the player's balance versions and rotation in
 * the shared global records and reloads a container. Start has to come before any reload, because
 * the containers do not exist until then.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "common/EventType.h"
#include "platform/assets/TestContentPack.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Task.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::config::test_support {

// The authored fields of a mode provider; the three of zones, shaft bonus levels and shaft
// automation hold their assets per complexity name. An optional field is written only when the
// provider's documents give it a text.
struct ModeField {
    // Points at a string literal in the table below, so it needs no owner. The same text is the
    // field's key in the provider's JSON and part of its assets' keys.
    const char* name;
    bool perComplexity;
    bool optional = false;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// wheel is the only optional row: a provider has 42 fields without it and 43 with it.
inline const std::vector<ModeField>& ModeFields() {
    static const std::vector<ModeField> fields{
        {"CardsConfigTextAssets", false},
        {"CardsUpgradeCostsConfigTextAssets", false},
        {"CardsUpgradeRewardsConfigTextAssets", false},
        {"ShopConfigTextAssets", false},
        {"ChestsConfigTextAssets", false},
        {"ZoneConfigTextAssets", true},
        {"MiniGameConfigTextAssets", false},
        {"ShaftsConfigTextAssets", false},
        {"ShaftBonusLevelsConfigTextAssets", true},
        {"ShaftAutomateRequirementsConfigTextAssets", true},
        {"MysteryBarrelConfigTextAssets", false},
        {"ShaftActivationChestRewardsTextAssets", false},
        {"PortalRewardTextAssets", false},
        {"RewardFromObstacleFillConfigTextAssets", false},
        {"CoinRewardsFromRockConfigTextAssets", false},
        {"SpecificParametersConfigTextAssets", false},
        {"BuyWorkerConfigTextAssets", false},
        {"DamageAndHealthConfigTextAssets", false},
        {"DamageAndHealthCampaignsConfigTextAssets", false},
        {"PromotionsParametersTextAssets", false},
        {"MegaPromotionsConfig", false},
        {"PromotionsContentTextAssets", false},
        {"PromotionChainContentConfig", false},
        {"PromotionDelayedRewardsContentConfig", false},
        {"RubyPromotionContentConfig", false},
        {"RubyPromotionRewardValuesConfig", false},
        {"PromotionsMultyContentTextAssets", false},
        {"DailyRewardsCollectionTextAssets", false},
        {"MegaPromotionsBonusRewardsConfig", false},
        {"GetAbsentResourceConfigTextAssets", false},
        {"RateUsConfigTextAssets", false},
        {"FreeChestConfigTextAssets", false},
        {"StorageMiniGameConfigTextAssets", false},
        {"UIUnlockConfigsTextAssets", false},
        {"RateUsAndIdfaWeightConfig", false},
        {"ShaftBonusLevelMagicDustFormulasConfig", false},
        {"PromotionsSegmentationConfig", false},
        {"SurpriseConfig", false},
        {"GiftsConfig", false},
        {"MiniGameCardDropChances", false},
        {"NotificationsConfigTextAssets", false},
        {"JettonsShopConfigTextAsset", false},
        {"WheelConfigTextAssets", false, true},
    };
    return fields;
}

// Plain names are enough here, because event fields have neither complexities nor optional
// entries.
inline const std::vector<std::string>& EventFields() {
    static const std::vector<std::string> fields{
        "EventDamageAndHealthConfigTextAsset", "EventRewardFromRockTextAsset", "EventChestConfigTextAsset",
        "EventCardUnlockConfigTextAsset", "EventVariantsConfigTextAsset"};
    return fields;
}

// The documents of one provider: by field, the text of group A's asset (of the "default"
// complexity for the per-complexity fields), "{}" unless given. "<field>.<complexity>" names the
// text of another complexity, "<field>@B" the text of group B's asset.
using ProviderDocuments = std::map<std::string, std::string>;

// Containers for the mode and event configs over a content pack of the test's own: balance
// versions, their main-game providers and rotation providers, a saver, the player's global records
// and AB group lookup.
class ModeConfigFixture : public userdata::test_support::SaverFixture {
protected:
    // The containers hold references to the addressables service and are released before it. Each
    // pointer may still be null when a test never called Start; resetting it is then harmless.
    ~ModeConfigFixture() override {
        eventContainer.reset();
        specificContainer.reset();
        addressables.reset();
    }

    // A mode provider under `key` whose assets live under `prefix`. Fields named in `absent` have
    // no assets at all.
    void AddModeProvider(const std::string& key, const std::string& prefix,
                         const ProviderDocuments& documents = {}, const std::set<std::string>& absent = {}) {
        platform::json::Value provider = platform::json::Value::MakeObject();
        for (const ModeField& field : ModeFields()) {
            // A field in `absent` is left out of the provider altogether, which differs from a
            // field without a document: that one gets an asset with the text "{}". An optional
            // field is judged by its plain name, so giving only "WheelConfigTextAssets@B" writes
            // no wheel at all.
            if (absent.contains(field.name) || (field.optional && !documents.contains(field.name))) {
                continue;
            }
            if (field.perComplexity) {
                platform::json::Value complexities = platform::json::Value::MakeObject();
                // Both complexities are written even when no text is given for them. Documents for
                // a complexity other than these two are not picked up.
                for (const char* complexity : {"default", "hard"}) {
                    // The default complexity is looked up by the bare field name, but its asset
                    // key still names the complexity. With prefix "main", "ZoneConfigTextAssets"
                    // supplies main/ZoneConfigTextAssets.default.json and
                    // "ZoneConfigTextAssets.hard" supplies main/ZoneConfigTextAssets.hard.json.
                    const std::string lookup = std::string(complexity) == "default"
                                                   ? field.name
                                                   : std::string(field.name) + "." + complexity;
                    complexities[complexity] =
                        AddText(prefix, std::string(field.name) + "." + complexity, documents, lookup);
                }
                provider[field.name]["A"] = std::move(complexities);
            } else {
                provider[field.name]["A"] = AddText(prefix, field.name, documents, field.name);
            }
            const auto groupB = documents.find(std::string(field.name) + "@B");
            // Group B gets an asset only when a text is given for it; otherwise the provider lists
            // group A alone. For the per-complexity fields an "@B" document has no effect.
            if (groupB != documents.end() && !field.perComplexity) {
                // The ".B" in the name keeps this asset's key apart from group A's, which would
                // otherwise be the same.
                provider[field.name]["B"] =
                    AddText(prefix, std::string(field.name) + ".B", documents, groupB->first);
            }
        }
        pack.Add(key, "SpecificConfigProvider", platform::json::Dump(provider));
    }

    // Writes all the event fields for group A only, so "@B" documents have no effect here. Fields
    // without a document get "{}".
    void AddEventProvider(const std::string& key, const std::string& prefix,
                          const ProviderDocuments& documents = {}) {
        platform::json::Value provider = platform::json::Value::MakeObject();
        for (const std::string& field : EventFields()) {
            provider[field]["A"] = AddText(prefix, field, documents, field);
        }
        pack.Add(key, "EventConfigProvider", platform::json::Dump(provider));
    }

    // A rotation provider: rotation id to the keys of its mode and event providers.
    void AddRotations(
        const std::string& key,
        const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& rotations) {
        platform::json::Value provider = platform::json::Value::MakeObject();
        // Only keys are stored, so the mode and event providers themselves are added by their own
        // calls. If an id is listed twice, the later pair replaces the earlier one.
        for (const auto& [id, providers] : rotations) {
            provider["RotationConfigs"][id]["SpecificConfigProvider"] = providers.first;
            provider["RotationConfigs"][id]["EventConfigProvider"] = providers.second;
        }
        pack.Add(key, "EventRotationProvider", platform::json::Dump(provider));
    }

    // A balance version with its main-game provider and, when given, the Desert's rotations.
    void AddVersion(const std::string& version, const std::string& mainKey,
                    const std::string& desertRotationsKey = {}) {
        platform::json::Value provider = platform::json::Value::MakeObject();
        provider["MainGameConfigs"] = mainKey;
        if (!desertRotationsKey.empty()) {
            provider["EventsConfigs"]["Desert"] = desertRotationsKey;
        }
        // The provider goes into the pack at once, but its entry in the version list is only
        // collected here. Start writes that list, so versions have to be added before it.
        const std::string key = "FullVersionConfigProvider_" + version + ".asset";
        pack.Add(key, "FullVersionConfigProvider", platform::json::Dump(provider));
        versionPack_["VersionConfigs"][version] = key;
    }

    // Writes the pack, loads its version pack and builds the containers over it.
    void Start() {
        // The list is written only now, when all versions are known, and before the loader is made
        // and the version service initializes from it.
        pack.Add("ConfigsVersionsPack.asset", "ConfigsVersionsPack", platform::json::Dump(versionPack_));
        pack.Loader();
        auto load = versions.Initialize();
        Finish(load);
        addressables = std::make_unique<state::AddressablesService>(
            std::make_shared<state::GlobalAddressablesPack>(), versions);
        specificContainer = std::make_unique<state::SpecificConfigContainer>(*addressables, abTests.Groups(),
                                                                             global, global, globalConfigs);
        eventContainer =
            std::make_unique<state::EventConfigContainer>(*addressables, abTests.Groups(), global, global);
        // Subscribed before any reload, so the counters include the first one. The callbacks
        // capture the fixture, whose destructor drops the containers while the counters still
        // exist.
        specificContainer->OnInitialized().Subscribe(
            [this](platform::reactive::Unit) { ++specificInitialized; });
        eventContainer->OnInitialized().Subscribe([this](platform::reactive::Unit) { ++eventInitialized; });
        // Tests count log messages from here on, without those of the start-up.
        log_.Clear();
    }

    // The two versions are separate, so a test can have the main game and the events on different
    // ones.
    void SetBalanceVersions(const std::string& main, const std::string& event) {
        auto& record = global.BalanceVersionData().ReadWrite();
        record.CurrentMainBalanceVersion.CurrentVersion = main;
        record.CurrentEventBalanceVersion.CurrentVersion = event;
    }

    // Replaces the event's earlier rotation and leaves those of other events alone. It takes
    // effect through the player's record, so call it before the reload that should see it.
    void SetRotation(common::EventType eventType, const std::string& rotationId) {
        global.RotationData().ReadWrite().LastIssuedVariants.insert_or_assign(eventType, rotationId);
    }

    // Runs frames until the task has completed; true when it succeeded.
    bool Finish(platform::task::Task<>& task) {
        // A task still running after 100 frames fails the test.
        for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        try {
            task.GetResult();
            return true;
        } catch (const std::exception&) {
            // A failed task is only reported as false, without a test failure, so that a test can
            // expect a reload to fail.
            return false;
        }
    }

    // The task is kept in a local variable, as Finish takes it by reference and it has to outlive
    // the frames that drive it.
    bool Reload(common::EventType eventType) {
        auto reload = specificContainer->Reload(eventType);
        return Finish(reload);
    }
    bool ReloadEvent(common::EventType eventType) {
        auto reload = eventContainer->Reload(eventType);
        return Finish(reload);
    }

    // The records, group lookup and services are declared above the containers that refer to them,
    // so they are constructed earlier and destroyed later.
    platform::assets::test_support::TestContentPack pack;
    AbTestWorld abTests;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::GlobalConfigContainer globalConfigs;
    state::AddressablesConfigsService versions;
    std::unique_ptr<state::AddressablesService> addressables;
    std::unique_ptr<state::SpecificConfigContainer> specificContainer;
    std::unique_ptr<state::EventConfigContainer> eventContainer;
    // How often each container has announced that it is initialized since Start.
    int specificInitialized = 0;
    int eventInitialized = 0;

private:
    // The key of a new text asset with the document's text for `lookup`, "{}" by default.
    std::string AddText(const std::string& prefix, const std::string& name,
                        const ProviderDocuments& documents, const std::string& lookup) {
        // A text that is not given becomes an empty object, not a gap: the asset exists and can be
        // referred to. The returned key is what the caller stores in the provider.
        const auto found = documents.find(lookup);
        const std::string key = prefix + "/" + name + ".json";
        pack.Add(key, "TextAsset", found == documents.end() ? "{}" : found->second);
        return key;
    }

    // The version list being collected by AddVersion: version name to the key of its provider.
    platform::json::Value versionPack_ = platform::json::Value::MakeObject();
};

}  // namespace tobrins::config::test_support
