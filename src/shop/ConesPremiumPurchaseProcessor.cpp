/*
 * Sells the premium of the cones line in two steps: TryBuy starts the store purchase, and
 * ProcessPurchase later pays the gems and marks the running line. Both check the config and the
 * line for themselves, because either can change while the store is at work. Premiums are found by
 * id in a shared config map, and the line's state lives in the cones user data.
 */
#include "shop/ConesPremiumPurchaseProcessor.h"

#include <utility>

#include "common/ProductType.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/numeric/BigInteger.h"
#include "shop/PruvoPurchaseProcessorName.h"
#include "userdata/ConesUserData.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::shop {

ConesPremiumPurchaseProcessor::ConesPremiumPurchaseProcessor(
    IPurchaseStarter& manager, platform::reactive::Event<bool>& applicationPause, IScreenBlackout& blackout,
    const config::ConesPremiumConfigs& premiums, userdata::IUserDataProxy<userdata::ConesUserData>& cones,
    meta::rewards::ResourceGiver& giver)
    : AbstractPurchaseProcessor(manager, applicationPause, blackout),
      premiums_(premiums),
      cones_(cones),
      giver_(giver) {}

std::string ConesPremiumPurchaseProcessor::Name() const {
    return ToString(PruvoPurchaseProcessorName::Cones);
}

// The pointer leads into the shared config map, so use it at once and don't keep it across a wait.
const config::ConesPremiumConfig* ConesPremiumPurchaseProcessor::Premium(const std::string& premiumId) const {
    const auto found = premiums_.find(premiumId);
    return found != premiums_.end() ? &found->second : nullptr;
}

bool ConesPremiumPurchaseProcessor::HasActiveLine() const {
    return cones_.ReadOnly().HasActiveLine();
}

void ConesPremiumPurchaseProcessor::TryBuy(const std::string& premiumId) {
    const config::ConesPremiumConfig* premium = Premium(premiumId);
    if (premium == nullptr || !HasActiveLine()) {
        return;
    }
    Buy(common::ProductType::ConesPremium, Name(), premiumId, {}, premium->StoreID);
}

platform::task::Task<bool> ConesPremiumPurchaseProcessor::ProcessPurchase(PurchaseInfo info) {
    const config::ConesPremiumConfig* premium = Premium(info.Id);
    if (premium == nullptr || !HasActiveLine()) {
        return platform::task::Task<bool>::FromResult(false);
    }
    userdata::ResourceGiverData gems;
    gems.Amount = platform::numeric::BigInteger(premium->HardAmount);
    gems.Source = "conesPremium";
    giver_.GiveHard(gems);
    // The id is copied onto the line before info is moved into the stream below. Subscribers run
    // last, with the gems given and the line already marked.
    cones_.ReadWrite().CurrentLine.Premium = info.Id;
    cones_.RequestSave();
    purchased_.OnNext(std::move(info));
    return platform::task::Task<bool>::FromResult(true);
}

}  // namespace tobrins::shop
