/*
 * Collects the texts and numbers that features share, in nested structs that serve as scopes: the
 * members are static, so no instance is needed. Apart from GemsHeaderDefaultKey, a string the
 * whole program can change, the fields are compile-time constants whose views point at literals
 * and stay valid for the whole run. Chest sprite keys depend on a ChestVisualType and are put
 * together at run time by the two functions in IconNames. The saved-file names are declared
 * singly, gathered in Paths::Data::All and handed out as owned strings by GetUserDataFilesName.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ChestVisualType.h"
#include "common/Float2.h"
#include "common/Int2.h"
#include "common/PromotionTriggerType.h"
#include "platform/engine/Vector3.h"

namespace tobrins::common {

// Fixed names and numbers shared by the features. The texts are sprite keys, locale keys and file
// names that content packs and saved files rely on: change none of them.
struct Constants {
    // Sprite keys of reward and resource icons.
    struct IconNames {
        static constexpr std::string_view Gem = "game.header-panel.icon.gem";
        static constexpr std::string_view Cone = "game.header-panel.icon.gem";
        // The double l belongs to the key. A sprite is found by the exact text, so correcting the
        // spelling here alone would lose the icon.
        static constexpr std::string_view Crystal = "core_icon_resource_crystall";
        static constexpr std::string_view MysteryPage = "resource_tome";
        // The space and the digit at the end are part of the key, so it must not be trimmed or
        // split at blanks.
        static constexpr std::string_view Elixir = "game.header-panel.icon.potion 1";
        static constexpr std::string_view MainElixir = "main_elixir";
        static constexpr std::string_view TimePotion = "time_potion";
        static constexpr std::string_view TimePotionInstant = "time_potion_instant";
        static constexpr std::string_view RandomCard = "random_cards";
        static constexpr std::string_view NoAds = "no_ads_reward";
        static constexpr std::string_view Coins = "game.button.white.gold";
        static constexpr std::string_view MainCoins = "main_coins";
        static constexpr std::string_view Keys = "game.header-panel.icon.key";
        static constexpr std::string_view Crowns = "game.header-panel.icon.crown";
        static constexpr std::string_view Worker = "worker_icon";
        static constexpr std::string_view Jettons = "jettons-icon";
        // Shares its key with Jettons, so the two show the same sprite, and a key alone does not
        // tell which of the two it came from.
        static constexpr std::string_view EventJettons = "jettons-icon";
        static constexpr std::string_view MainJettons = "main_jettons";
        static constexpr std::string_view Scroll = "game.header-panel.icon.scroll";
        static constexpr std::string_view MagicPoints = "skill_level_small";
        static constexpr std::string_view TemporaryNoAds = "temporaryNoAds";
        static constexpr std::string_view DoubleIncomeResource = "doubleIncomeWithNoAds";
        static constexpr std::string_view Dynamite = "dynamiteIcon";
        static constexpr std::string_view Compass = "compassIcon";
        // The number in the key is a shop slot icon, not the potion's own: TimePotion2 uses 5 and
        // TimePotion3 uses 6. The key therefore cannot be worked out from the member name.
        static constexpr std::string_view TimePotion2 = "Shop.Slot.Icon.5";
        static constexpr std::string_view TimePotion3 = "Shop.Slot.Icon.6";
        static constexpr std::string_view Hammer = "hammerIcon";

        // "chest.img.<look>" and "chest.small.<look>", the look written by its member name
        // ("chest.img.Golden"); a value outside the enumeration is written as its number.
        static std::string Chest(common::ChestVisualType id);
        // Uses the same look names as Chest, so a new look needs a sprite under both prefixes:
        // "chest.img.Royal" and "chest.small.Royal".
        static std::string SmallChestIconKey(common::ChestVisualType id);
    };

    // Sprite keys of the chest-opening popup.
    struct ChestOpenPopupIconNames {
        // The popup has its own set of keys, and the names match IconNames only in part. Cone and
        // Hammer, for example, have an entry there but none here, so code that switches from one
        // set to the other has to handle rewards without a popup key.
        static constexpr std::string_view Gem = "gem_openchest_icon";
        static constexpr std::string_view Elixir = "elixir_openchest_icon";
        static constexpr std::string_view TimePotion = "time_potion_openchest_icon";
        // Ends in "_big" where its neighbours end in "_openchest_icon", so popup keys have to be
        // taken from this list and not built by adding a suffix.
        static constexpr std::string_view TimePotionInstant = "time_potion_instant_big";
        static constexpr std::string_view RandomCard = "random_cards_openchest_icon";
        static constexpr std::string_view NoAds = "no_ads_reward_openchest_icon";
        static constexpr std::string_view Coins = "coins_openchest_icon";
        static constexpr std::string_view Keys = "keys_openchest_icon";
        static constexpr std::string_view Crowns = "crowns_openchest_icon";
        static constexpr std::string_view Jettons = "jettons_openchest_icon";
        static constexpr std::string_view MysteryPage = "mystery_page_openchest_icon";
        static constexpr std::string_view Scroll = "scroll_openchest_icon";
        static constexpr std::string_view Worker = "worker_openchest_icon";
        static constexpr std::string_view Crystal = "crystal_openchest_icon";
        // This key and the next three, down to Compass, are the same texts as in IconNames. A
        // sprite replaced under one of them changes in the popup and wherever the general icon is
        // shown.
        static constexpr std::string_view TemporaryNoAds = "temporaryNoAds";
        static constexpr std::string_view DoubleIncomeResource = "doubleIncomeWithNoAds";
        static constexpr std::string_view Dynamite = "dynamiteIcon";
        static constexpr std::string_view Compass = "compassIcon";
        // Has no counterpart in IconNames or TitleKeys.
        static constexpr std::string_view CollectAll = "collectAllIcon";
    };

    // Sprite keys by card rarity. Each is "card_rarity_resource_icon_" followed by the member name
    // in lower case, so Epic gives "card_rarity_resource_icon_epic"; a new rarity that keeps the
    // pattern stays easy to find among the assets.
    struct CardIconNames {
        static constexpr std::string_view Common = "card_rarity_resource_icon_common";
        static constexpr std::string_view Uncommon = "card_rarity_resource_icon_uncommon";
        static constexpr std::string_view Rare = "card_rarity_resource_icon_rare";
        static constexpr std::string_view Epic = "card_rarity_resource_icon_epic";
        static constexpr std::string_view Legendary = "card_rarity_resource_icon_legendary";
        static constexpr std::string_view Mythical = "card_rarity_resource_icon_mythical";
        static constexpr std::string_view Magical = "card_rarity_resource_icon_magical";
    };

    // Ids that stand in the place of a real card id. The match is by exact text, and the capital
    // letter counts: this is neither the sprite key "random_cards" nor the title key
    // "RandomCards".
    struct CardIdConstants {
        // The card id that stands for a random card.
        static constexpr std::string_view Random = "Random";
    };

    // Locale keys of reward titles.
    struct TitleKeys {
        // Several titles end in "Reward" and others do not ("Keys", "Crowns"), so a key has to be
        // looked up here and cannot be formed from the resource name.
        static constexpr std::string_view Gem = "GemReward";
        static constexpr std::string_view Cone = "ConeReward";
        // The locale key speaks of magic dust while the member says Elixir; the amount format for
        // the same member is "ElixirFormat". Search the string tables for the text, not for the
        // member name.
        static constexpr std::string_view Elixir = "MagicDust";
        static constexpr std::string_view Crystal = "CrystalReward";
        static constexpr std::string_view MysteryPage = "MysteryPageReward";
        static constexpr std::string_view TimePotion = "TimePotion";
        static constexpr std::string_view RandomCard = "RandomCards";
        static constexpr std::string_view Coins = "Coins";
        static constexpr std::string_view Keys = "Keys";
        static constexpr std::string_view Crowns = "Crowns";
        static constexpr std::string_view Jettons = "Jettons";
        static constexpr std::string_view EventJettons = "EventJettons";
        static constexpr std::string_view Worker = "Worker";
        static constexpr std::string_view Scroll = "ScrollReward";
        // The same text is a sprite key in IconNames and a locale key here, and so is the next
        // one. The two uses are separate tables, so a change for one of them must not be carried
        // over to the other blindly.
        static constexpr std::string_view TemporaryNoAds = "temporaryNoAds";
        static constexpr std::string_view DoubleIncomeResource = "doubleIncomeWithNoAds";
        static constexpr std::string_view Dynamite = "DynamiteReward";
        static constexpr std::string_view Compass = "Compass";
        static constexpr std::string_view Hammer = "Hammer";
    };

    // Locale keys of amount formats.
    struct FormatKeys {
        // The key says Ruby where the member says Gem. Its title key is "GemReward", so a search
        // for either word finds only part of the texts for this resource.
        static constexpr std::string_view Gem = "RubyFormat";
        static constexpr std::string_view Cone = "ConeFormat";
        static constexpr std::string_view Crystal = "CrystalFormat";
        static constexpr std::string_view MysteryPage = "MysteryPageFormat";
        static constexpr std::string_view Elixir = "ElixirFormat";
        static constexpr std::string_view EventElixir = "EventElixirFormat";
        static constexpr std::string_view Coins = "CoinsFormat";
        // The big variants put "Big" last and the event variants put "Event" first, so the event
        // form of this key is "EventCoinsFormatBig".
        static constexpr std::string_view CoinsBig = "CoinsFormatBig";
        static constexpr std::string_view EventCoinsBig = "EventCoinsFormatBig";
        static constexpr std::string_view EventCoins = "EventCoinsFormat";
        static constexpr std::string_view Keys = "KeyFormat";
        static constexpr std::string_view Crowns = "CrownFormat";
        static constexpr std::string_view Card = "CardFormat";
        static constexpr std::string_view Jettons = "JettonsFormat";
        // Differs from EventJetton below by one letter but holds another key: this one is the same
        // "JettonsFormat" that Jettons uses, while EventJetton is "EventJettonsFormat". Mixing
        // them up compiles and shows a different text.
        static constexpr std::string_view EventJettons = "JettonsFormat";
        static constexpr std::string_view RareItem = "RareItemFormat";
        static constexpr std::string_view LegendaryItem = "LegendaryItemFormat";
        static constexpr std::string_view EventJetton = "EventJettonsFormat";
        static constexpr std::string_view Scrolls = "ScrollsFormat";
        static constexpr std::string_view Compass = "CompassFormat";
        static constexpr std::string_view Hammer = "HammerFormat";
    };

    // Names for content packs and saved files. They are bare names without a directory, so a
    // caller has to join them to a location itself.
    struct Paths {
        struct AddressablesPack {
            static constexpr std::string_view MiniGame = "MiniGameAddressablePack";
            static constexpr std::string_view EventMiniGame = "EventMiniGameAddressablePack";
        };

        // The file names of the saved player records, one JSON file each. Where a file lies is
        // the saver's business; a directory named after an event id goes through SaveDirectoryName.
        struct Data {
            static constexpr std::string_view PersistentData = "persistent.json";
            // Written with a capital P, unlike the names around it. On a case-sensitive file
            // system "piggyBank.json" would be another file, and the saved record would not be
            // found.
            static constexpr std::string_view PiggyBankData = "PiggyBank.json";
            static constexpr std::string_view InstallTimeData = "installTime.json";
            static constexpr std::string_view TutorialData = "tutorial.json";
            static constexpr std::string_view LevelData = "level.json";
            // One letter apart from Resources further down, which is "resources.json". They are
            // two separate records, and both are listed in All.
            static constexpr std::string_view ResourceData = "resource.json";
            static constexpr std::string_view ShopData = "shop.json";
            static constexpr std::string_view WheelData = "wheel.json";
            static constexpr std::string_view ChainPromotionData = "chainPromotion.json";
            static constexpr std::string_view DelayedRewardsPromotionData = "delayedRewardsPromotion.json";
            static constexpr std::string_view MultiContentPromotionData = "multiContentPromotion.json";
            static constexpr std::string_view MiniGameData = "miniGame.json";
            static constexpr std::string_view MysteryBarrelData = "mysteryBarrel.json";
            static constexpr std::string_view ChestHistoryData = "chestHistory.json";
            static constexpr std::string_view HardResource = "hard.json";
            static constexpr std::string_view KeyResource = "keys.json";
            static constexpr std::string_view CrownResource = "crowns.json";
            static constexpr std::string_view CompassResource = "compass.json";
            static constexpr std::string_view EventData = "event.json";
            static constexpr std::string_view NoAdsData = "noAds.json";
            static constexpr std::string_view PromotionsData = "promo.json";
            static constexpr std::string_view CurrentDayData = "currentDay.json";
            static constexpr std::string_view StatisticsData = "statistics.json";
            static constexpr std::string_view VIPSubscribeData = "vipSubscribe.json";
            static constexpr std::string_view DailyRewardsData = "dailyRewards.json";
            static constexpr std::string_view MechanicsData = "mechanics.json";
            static constexpr std::string_view GdprData = "gdpr.json";
            static constexpr std::string_view FirstEnterData = "firstEnter.json";
            static constexpr std::string_view IapData = "iap.json";
            static constexpr std::string_view AbTestsData = "abTests.json";
            static constexpr std::string_view ServerConfigsCache = "serverConfigsCache.json";
            static constexpr std::string_view LettersData = "lettersData.json";
            static constexpr std::string_view GiftData = "giftData.json";
            static constexpr std::string_view Resources = "resources.json";
            static constexpr std::string_view AudioVibroData = "audioVibroData.json";
            static constexpr std::string_view RemoteActionsControl = "remoteActionsControl.json";
            static constexpr std::string_view RotationData = "rotationData.json";
            static constexpr std::string_view ApproveServiceData = "approveServiceData.json";
            static constexpr std::string_view NotificationsData = "notifications.json";
            // Misspelt in every saved game, so it stays so.
            static constexpr std::string_view BalanceVersionData = "blanceVersionData.json";
            static constexpr std::string_view AnalyticsSessionData = "analyticsSessionData.json";
            static constexpr std::string_view CoolnessData = "coolness.json";
            // The words stand in the other order in the file name, "restoreProgressData.json". Do
            // not confuse it with RemoveProgress, whose file is "resetProgress.json".
            static constexpr std::string_view ProgressRestoreData = "restoreProgressData.json";
            static constexpr std::string_view PromotionsSegmentationData = "promoSegmentation.json";
            static constexpr std::string_view GenericHistoryData = "genericHistory.json";
            static constexpr std::string_view CheatsData = "cheats.json";
            static constexpr std::string_view AppleSignIn = "appleSignIn.json";
            static constexpr std::string_view ConesData = "conesData.json";
            // A second cone file beside ConesData: this one is "cones.json", that one
            // "conesData.json".
            static constexpr std::string_view ConeResource = "cones.json";
            static constexpr std::string_view AuthorizationData = "authorization.json";
            static constexpr std::string_view InitializeAnalyticsDataName = "initAnalytics.json";
            static constexpr std::string_view RemoveProgress = "resetProgress.json";
            static constexpr std::string_view ProgressHistoryData = "progressHistory.json";
            static constexpr std::string_view MiscData = "misc.json";
            static constexpr std::string_view AddressablesCache = "addressablesCache.json";
            static constexpr std::string_view DumpAnalyticsData = "dumpOstrelAnalyticsData.json";
            static constexpr std::string_view HammerResource = "hammers.json";
            static constexpr std::string_view DailyTasksData = "dailyTasks.json";
            // A new record needs three edits: its constant, its entry in All and the array's size,
            // now 59. More entries than the size do not compile, but a size larger than the list
            // compiles and leaves empty names at the end, which GetUserDataFilesName would hand
            // out as well.
            static constexpr std::string_view RubyPromotionData = "rubyPromotion.json";

            // Every name above, in the order declared.
            static constexpr std::array<std::string_view, 59> All = {
                PersistentData,
                PiggyBankData,
                InstallTimeData,
                TutorialData,
                LevelData,
                ResourceData,
                ShopData,
                WheelData,
                ChainPromotionData,
                DelayedRewardsPromotionData,
                MultiContentPromotionData,
                MiniGameData,
                MysteryBarrelData,
                ChestHistoryData,
                HardResource,
                KeyResource,
                CrownResource,
                CompassResource,
                EventData,
                NoAdsData,
                PromotionsData,
                CurrentDayData,
                StatisticsData,
                VIPSubscribeData,
                DailyRewardsData,
                MechanicsData,
                GdprData,
                FirstEnterData,
                IapData,
                AbTestsData,
                ServerConfigsCache,
                LettersData,
                GiftData,
                Resources,
                AudioVibroData,
                RemoteActionsControl,
                RotationData,
                ApproveServiceData,
                NotificationsData,
                BalanceVersionData,
                AnalyticsSessionData,
                CoolnessData,
                ProgressRestoreData,
                PromotionsSegmentationData,
                GenericHistoryData,
                CheatsData,
                AppleSignIn,
                ConesData,
                ConeResource,
                AuthorizationData,
                InitializeAnalyticsDataName,
                RemoveProgress,
                ProgressHistoryData,
                MiscData,
                AddressablesCache,
                DumpAnalyticsData,
                HammerResource,
                DailyTasksData,
                RubyPromotionData,
            };
        };
    };

    // Settings of the adventure feature. Its two file names are declared here and not in
    // Paths::Data, so All does not hold them and GetUserDataFilesName does not return them.
    struct Adventure {
        static constexpr std::string_view LevelFileName = "adventureLevel.json";
        static constexpr std::string_view ProgressDataName = "adventureData.json";
        static constexpr std::int32_t CompassesToClaimEntity = 1;
        // Both times are in seconds, whereas the timeouts in Server are in milliseconds.
        static constexpr float EntityUnlockDurationSec = 0.5f;
        static constexpr float EntityFinishClaimDelaySec = 0.4f;
    };

    struct Server {
        // Units are mixed in this struct, so read the suffix before passing a value on: the
        // timeouts are milliseconds and the ping period is seconds.
        static constexpr std::int32_t GetServerTimeTimeoutMilliseconds = 3000;
        static constexpr std::int32_t PingPeriodSeconds = 15;
        // A third of the ping period: 5000 ms against 15 s. Counted from the same start, an
        // unanswered ping is given up ten seconds before the next one is due. Raising this above
        // 15000 would let pings overlap.
        static constexpr std::int32_t PingTimeoutMilliseconds = 5000;
        static constexpr std::string_view RemoveTime = "removeTime";
        // The service that sends the feedback form on as e-mail; this build's publisher setting.
        static constexpr std::string_view FeedbackAddress = "https://feedback.tobrins.example/send";

        // Keys of the player profile that the server reads apart from the saved files.
        struct ProfileData {
            // These keys are snake_case, unlike "removeTime" above. The server looks them up by
            // this exact text, so renaming one takes a change on both sides.
            static constexpr std::string_view DeviceId = "device_id";
            static constexpr std::string_view ForceUpdate = "force_update";
        };
    };

    // Publisher settings of this build: its store listing and legal pages.
    struct Links {
        static constexpr std::string_view PrivacyPolicy = "https://tobrins.example/privacy-policy";
        static constexpr std::string_view TermOfUse = "https://tobrins.example/terms-of-use";
        // Opens the listing in the store app, through a scheme that needs such an app on the
        // device. PlayMarket is the web address of the same listing, and both carry the same
        // application id, so they have to change together.
        static constexpr std::string_view Market = "market://details?id=org.tobrins.game";
        // The store's general subscriptions page: unlike the two listing links it carries no
        // application id, so it stays the same when the id changes.
        static constexpr std::string_view Subscriptions =
            "https://play.google.com/store/account/subscriptions";
        static constexpr std::string_view PlayMarket =
            "https://play.google.com/store/apps/details?id=org.tobrins.game";
    };

    struct VersionInfo {
        // The remote setting that holds the newest build number.
        static constexpr std::string_view BuildNumberKey = "android_build_number";
    };

    struct NotificationIntentDataString {
        // "{0}" is replaced by the event id.
        static constexpr std::string_view OpenEvent = "openEvent_{0}";
        // The same underscore that stands in OpenEvent: for event id 7 the text is "openEvent_7",
        // and splitting it here gives "openEvent" and "7". An id with an underscore of its own
        // would split into more parts.
        static constexpr std::string_view Separator = "_";
    };

    // The current key is picked by the preprocessor, so each build carries exactly one value, and
    // comparing it with Android or IOS is settled at compile time.
    struct Platforms {
        static constexpr std::string_view Android = "android";
        static constexpr std::string_view IOS = "ios";
        // The key of the platform the game runs on; empty on a platform that is neither.
#if defined(__ANDROID__)
        static constexpr std::string_view CurrentPlatformKey = Android;
#elif defined(__APPLE__)
        static constexpr std::string_view CurrentPlatformKey = IOS;
#else
        static constexpr std::string_view CurrentPlatformKey = "";
#endif
    };

    struct PromoTriggers {
        // The array's size is written out, so adding a trigger means raising the 1 as well;
        // otherwise the extra entry does not compile.
        static constexpr std::array<common::PromotionTriggerType, 1> AutoPromotionTriggers = {
            common::PromotionTriggerType::ShaftAutomateInability,
        };
        // Separate limits for a level and for a zone, both 1 at present. They are independent
        // constants, so raising one leaves the other in force.
        static constexpr std::int32_t MaxAutoPromoOnLevel = 1;
        static constexpr std::int32_t MaxAutoPromoOnZone = 1;
    };

    // Holds the one field of Constants that can change at run time. Being static inline, it is a
    // single object for the whole program, so a new value is seen everywhere and lasts until the
    // next write or the end of the process. Nothing here guards it: writes must not run alongside
    // reads on another thread, and a string_view taken earlier may dangle after an assignment.
    struct PromotionKeys {
        // Writable: a header may replace the default text of the gems shop's promotion header.
        static inline std::string GemsHeaderDefaultKey = "MainShopCateforyView_HeaderMegaPromotion_Text";
    };

    // A cell measures one unit along each axis, both as a three-dimensional size and as the flat
    // LevelSize. The two are separate constants, so a change of scale has to be made in both.
    struct Cell {
        static constexpr platform::engine::Vector3 Size{1.0f, 1.0f, 1.0f};
        static constexpr Float2 LevelSize{1.0f, 1.0f};
    };

    // The two values add up by component: the default grid of 11 by 16 gives a world of 11 by 18,
    // two more along the second axis and none along the first.
    struct Grid {
        // The default size of the mine grid.
        static constexpr Int2 MaxSize{11, 16};
        // Added to the grid size for the size of the world around it.
        static constexpr Int2 WorldSizeOffset{0, 2};
    };

    struct Animation {
        static constexpr float WindowOpenDuration = 0.2f;
    };

    struct SceneId {
        // The number and the dot belong to the scene's name, and loading goes by the whole text.
        // For the first two scenes the number equals the index constant below; VudovoravName has
        // no such constant.
        static constexpr std::string_view BootstrapName = "0.Bootstrap";
        static constexpr std::string_view GameName = "1.Game";
        static constexpr std::string_view VudovoravName = "2.Vudovorav";
        // The places of the first two scenes in the build's scene list. Scenes are loaded by name
        // here; the indexes remain for analytics and logs that report them.
        static constexpr std::int32_t BootstrapIndex = 0;
        // An index like BootstrapIndex despite its name. It must follow the build's scene list, or
        // analytics and logs would report the wrong scene.
        static constexpr std::int32_t GameId = 1;
    };

    struct Logs {
        // The closing ">" is part of the text, so a search in the logs that includes it has to
        // match it as well.
        static constexpr std::string_view AuthorizationDiagnosticsLog = "AuthorizationDiagnosticError>";
    };

    // A new list with the file names of Paths::Data, in the order declared.
    static std::vector<std::string> GetUserDataFilesName();
};

}  // namespace tobrins::common
