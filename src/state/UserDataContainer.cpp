#include "state/UserDataContainer.h"

#include <string>
#include <string_view>

#include "common/CurrentEvent.h"
#include "platform/numeric/BigInteger.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "userdata/UserDataProxy.h"

// The proxies of the records are compiled with their records, once each.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::PersistentData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::tutorial::TutorialData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ResourceData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::ChainPromotionData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::DelayedRewardsPromotionData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::MultiContentPromotionData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ShopData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::WheelData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MiniGameData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::PromotionsData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MysteryBarrelData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ChestHistoryData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::field::LevelData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::FirstEnterData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::PromotionSegmentationData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::GenericHistoryData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ConeResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ConesUserData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::GiftUserData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::RubyPromotionData>;

namespace tobrins::state {
namespace {

using platform::numeric::BigInteger;

// Beyond this level a player has certainly passed the tutorial; an empty tutorial record there
// means the record was lost, not that the tutorial is still to come.
constexpr std::int32_t LastTutorialLevel = 7;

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
      configs_(configs),
      globalUserData_(globalUserData),
      globalConfigs_(globalConfigs),
      persistent_(CreateProxy<userdata::PersistentData>()),
      tutorial_(CreateProxy<tutorial::TutorialData>()),
      resource_(CreateProxy<userdata::ResourceData>()),
      chainPromotion_(CreateProxy<promotions::ChainPromotionData>()),
      delayedRewardsPromotion_(CreateProxy<promotions::DelayedRewardsPromotionData>()),
      multiContentPromotion_(CreateProxy<promotions::MultiContentPromotionData>()),
      shop_(CreateProxy<userdata::ShopData>()),
      wheel_(CreateProxy<userdata::WheelData>()),
      miniGame_(CreateProxy<userdata::MiniGameData>()),
      promotions_(CreateProxy<promotions::PromotionsData>()),
      mysteryBarrel_(CreateProxy<userdata::MysteryBarrelData>()),
      chestHistory_(CreateProxy<userdata::ChestHistoryData>()),
      level_(CreateProxy<field::LevelData>()),
      firstEnter_(CreateProxy<userdata::FirstEnterData>()),
      promotionSegmentation_(CreateProxy<promotions::PromotionSegmentationData>()),
      genericHistory_(CreateProxy<userdata::GenericHistoryData>()),
      cones_(CreateProxy<userdata::ConeResource>()),
      conesData_(CreateProxy<userdata::ConesUserData>()),
      gifts_(CreateProxy<userdata::GiftUserData>()),
      rubyPromotion_(CreateProxy<promotions::RubyPromotionData>()) {}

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
    // record is pointed at the mode's directory before the load and again after it.
    firstEnter_.ReadOnly().SetAsEvent();
    co_await LoadAsync();
    firstEnter_.ReadOnly().SetAsEvent();
    KeepFirstEnterOfPlayedProgress(firstEnter_);

    RepairTutorial();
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

void UserDataContainer::RepairTutorial() {
    const tutorial::TutorialData& tutorial = tutorial_.ReadOnly();
    if (persistent_.ReadOnly().Level() > LastTutorialLevel && tutorial.TutorialProgress.empty() &&
        !tutorial.IsTutorialDisabled) {
        tutorial_.ReadWrite().IsTutorialDisabled = true;
        persistent_.ReadWrite().IsUserDataDamagedBySpaceEvent = true;
    }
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
    wheel_.ReadWrite().AdsCount = configs_.Wheel.MaxAdsLaunchCount;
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
