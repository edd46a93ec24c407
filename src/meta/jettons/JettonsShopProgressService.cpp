/*
 * Keeps one flag that shop activity raises and the closing of the shop popup turns into a single
 * call of the save point.
 */
#include "meta/jettons/JettonsShopProgressService.h"

#include <utility>

#include "meta/jettons/JettonsShopService.h"

namespace tobrins::meta::jettons {

JettonsShopProgressService::JettonsShopProgressService(Dependencies dependencies)
    : deps_(std::move(dependencies)) {}

void JettonsShopProgressService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    if (deps_.shop != nullptr) {
        disposable.Add(deps_.shop->Purchased().Subscribe([this] { saveRequired_ = true; }));
        disposable.Add(deps_.shop->ExtraRewardGiven().Subscribe([this] { saveRequired_ = true; }));
    }
    disposable.Add(deps_.shopDailyJettons.Subscribe([this] { saveRequired_ = true; }));
    disposable.Add(deps_.popupHides.Subscribe([this](const std::string& viewType) {
        if (viewType != deps_.shopPopupViewType || !saveRequired_) {
            return;
        }
        // Lowered before the call, so a change reported while savePoint runs is kept for the next
        // close.
        saveRequired_ = false;
        if (deps_.savePoint) {
            deps_.savePoint();
        }
    }));
}

}  // namespace tobrins::meta::jettons
