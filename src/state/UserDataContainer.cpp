#include "state/UserDataContainer.h"

#include <string>
#include <string_view>

#include "common/CurrentEvent.h"
#include "platform/numeric/BigInteger.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::state {
namespace {

using platform::numeric::BigInteger;

constexpr std::string_view OldConesLinePrefix = "line_";

std::string WithoutAll(std::string text, std::string_view part) {
    for (auto position = text.find(part); position != std::string::npos;
         position = text.find(part, position)) {
        text.erase(position, part.size());
    }
    return text;
}

}  // namespace

UserDataContainer::UserDataContainer(const state::SpecificConfigContainer& configs,
                                     userdata::UserDataSaver& saver, GlobalUserDataContainer& globalUserData,
                                     const state::GlobalConfigContainer& globalConfigs)
    : userdata::UserDataContainerBase(saver),
      userdata::ModeRecords(Records()),
      tutorial::TutorialRecords(Records(), persistent_),
      promotions::PromotionRecords(Records()),
      balance::BalanceRecords(Records()),
      field::FieldRecords(Records()),
      configs_(configs),
      globalUserData_(globalUserData),
      globalConfigs_(globalConfigs) {
    // The mode's files are read, and written, in the order the game has always used.
    ArrangeRecords<userdata::PersistentData, tutorial::TutorialData, userdata::ResourceData,
                   promotions::ChainPromotionData, promotions::DelayedRewardsPromotionData,
                   promotions::MultiContentPromotionData, userdata::ShopData, balance::WheelData,
                   balance::MiniGameData, promotions::PromotionsData, userdata::MysteryBarrelData,
                   balance::ChestHistoryData, field::LevelData, userdata::FirstEnterData,
                   promotions::PromotionSegmentationData, balance::GenericHistoryData, userdata::ConeResource,
                   userdata::ConesUserData, userdata::GiftUserData, promotions::RubyPromotionData>();
}

UserDataContainer::~UserDataContainer() {
    jettonsSubscription_.Dispose();
}

platform::task::Task<> UserDataContainer::Initialize() {
    co_await Reload();
}

platform::task::Task<> UserDataContainer::Reload() {
    // The subscription belongs to the record about to be replaced.
    jettonsSubscription_.Dispose();

    // Loading replaces the record object, and the directory is not part of the file, so the
    // record is pointed at the mode's directory before the load and again after it. The load runs
    // the repairs of each part.
    firstEnter_.ReadOnly().SetAsEvent();
    co_await LoadAsync();
    firstEnter_.ReadOnly().SetAsEvent();
    KeepFirstEnterOfPlayedProgress(firstEnter_);

    if (common::CurrentEvent::IsMainMode()) {
        RepairDoubledIncome();
    }
    RepairConesLine();

    // While saving is locked (a change of mode), this writes nothing and the records stay marked
    // for the first save after the lock.
    ForceSave();

    if (firstEnter_.ReadOnly().IsFirstEnter()) {
        ApplyFirstStart();
    }
    CheckCardsIntegrity();
    FollowMainModeJettons();
}

void UserDataContainer::RepairDoubledIncome() {
    // No-ads keeps the ad-doubled income on as long as it lasts.
    const std::int64_t noAdsEnd = globalUserData_.NoAdsData().ReadOnly().AdsDisabledEndTimeLocal;
    if (persistent_.ReadOnly().AdsIncomeEndTimeLocal() < noAdsEnd) {
        persistent_.ReadWrite().AdsIncomeEndTimeLocal = noAdsEnd;
    }
}

void UserDataContainer::RepairConesLine() {
    // Older versions stored a line as "line_<number>"; the configs name it by the number alone.
    const std::string& line = conesData_.ReadOnly().CurrentLine.Line;
    if (line.starts_with(OldConesLinePrefix) && !globalConfigs_.ConesConfig().Lines.contains(line)) {
        std::string repaired = WithoutAll(line, OldConesLinePrefix);
        conesData_.ReadWrite().CurrentLine.Line = std::move(repaired);
    }
}

void UserDataContainer::ApplyFirstStart() {
    // Left dirty for the next save: nothing is written here.
    Wheel().ReadWrite().AdsCount = configs_.Wheel.MaxAdsLaunchCount;
    const config::ParametersConfig& parameters = configs_.Parameters;
    userdata::ResourceData& resources = resource_.ReadWrite();
    resources.Soft.SetValue(BigInteger(parameters.InitialCoinCount));
    resources.Elixirs.SetValue(BigInteger(parameters.InitialElixirAmount));
    resources.ElixirsCummulative.SetValue(BigInteger(parameters.InitialElixirAmount));
    resources.Jettons.SetValue(BigInteger(parameters.InitialJettonCount));
}

void UserDataContainer::CheckCardsIntegrity() {
    userdata::ResourceData& resources = resource_.ReadWrite();
    resources.Cards.CheckCardsIntegrity(configs_.Cards, resources.RemovedCards);
}

void UserDataContainer::FollowMainModeJettons() {
    // Follows the record of this load, not the first one ever loaded, so the main game's count
    // stays right after a live event has come and gone.
    MirrorMainModeJettons();
    jettonsSubscription_ = resource_.ReadOnly().Jettons.ChangeStream().Subscribe(
        [this](platform::reactive::Unit) { MirrorMainModeJettons(); });
}

void UserDataContainer::MirrorMainModeJettons() {
    if (!common::CurrentEvent::IsMainMode()) {
        return;
    }
    const BigInteger& jettons = resource_.ReadOnly().Jettons.Value();
    if (jettonsCountOfMainMode_.Value() != jettons) {
        jettonsCountOfMainMode_.SetValue(jettons);
    }
}

}  // namespace tobrins::state
