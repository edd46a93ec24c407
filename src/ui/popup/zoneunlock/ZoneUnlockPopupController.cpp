/*
 * Opens the zone unlock popup for a gate and works out what it shows. ShowGate waits for the
 * popup, connects its unlock stream to the unlock service, gathers the gate state, model, bonuses
 * and chest, and passes them on in a single SetValue. BonusesOf needs no popup: it compares a zone
 * with the one before it, as a ratio for the shaft bonus and the worker discount and as a
 * difference for the other bonuses.
 */
#include "ui/popup/zoneunlock/ZoneUnlockPopupController.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/FloatExtensions.h"
#include "common/Locale.h"
#include "common/UILocale.h"
#include "events/EventsService.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/ShaftsFieldExtensions.h"
#include "field/ZoneData.h"
#include "field/ZonesService.h"
#include "field/unlock/ZoneUnlockService.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "ui/popup/PopupController.h"

namespace tobrins::ui::popup::zoneunlock {

namespace zone_unlock_popup_controller_detail {

using Bonus = ZoneUnlockPopupProvider::Bonus;
using Entry = ZoneUnlockPopupProvider::BonusEntry;

// One decimal place, ties to even.
double RoundToTenths(double value) {
    // With the default rounding mode 0.75 becomes 7.5, then 8, so 0.8, while 1.25 becomes 12.5,
    // then 12, so 1.2.
    return std::nearbyint(value * 10.0) / 10.0;
}

// What the zone adds over the previous one, to one decimal place; the zone's own value when the
// previous one is not a positive number to divide by.
double RatioOr(double value, double previous) {
    // Dividing before the test does no harm with IEEE doubles: a zero divisor gives infinity or
    // NaN, and the next line discards it. 3.0 over 2.0 gives 1.5; 3.0 over 0.0 gives back 3.0, and
    // this fallback is not rounded.
    const double ratio = value / previous;
    return previous > 0.0 && std::isfinite(ratio) ? RoundToTenths(ratio) : value;
}

// The number is put into the localized text as its argument; with no current locale the bare
// number is returned.
std::string Multiplier(std::string_view key, double value) {
    const std::string number = ::tobrins::common::FloatExtensions::ToReadable(static_cast<float>(value));
    if (const ::tobrins::common::Locale* locale = ::tobrins::common::UILocale::CurrentLocale()) {
        return locale->GetLocale(key, {::tobrins::common::LocaleArgument(number)});
    }
    return number;
}

// The text is built for zero and negative values too; the visibility flag is what keeps them off
// the screen.
Entry Percent(float value) {
    return {value > 0.0f, "+" + std::to_string(::tobrins::common::FloatExtensions::ToPercent(value)) + "%"};
}

// After the popup is shown: a failure leaves the popup as its template has it.
platform::task::Task<> ShowGate(ZoneUnlockPopupController::Services services,
                                std::shared_ptr<field::Gate> gate) {
    // Unlock and Field are not required here: without Unlock the popup still shows and a click
    // logs an error, and without Field the gate counts as not ready.
    if (services.Popups == nullptr || services.Zones == nullptr || gate == nullptr) {
        co_return;
    }
    ZoneUnlockPopupProvider* popup = co_await services.Popups->ShowPopupOfType<ZoneUnlockPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    // The view owns the subscription: it ends with the popup object.
    popup->UnlockStream()
        .Subscribe([unlock = services.Unlock](const std::shared_ptr<field::Gate>& clicked) {
            if (unlock == nullptr) {
                platform::log::Logger::Error("ZoneUnlock> No zone unlock to hand the gate to");
                return;
            }
            unlock->OnUnlockClick(clicked).Forget();
        })
        .AddTo(popup->Owner());

    const field::ZonesService& zones = *services.Zones;
    ZoneUnlockPopupProvider::ViewData data;
    data.Gate = gate;
    // Looks at the current topmost zone, whereas the bonuses and the chest below belong to the
    // zone at the gate's own position. Both a filled gate and active shafts are needed for the
    // unlock button.
    const bool shaftsActive =
        services.Field != nullptr &&
        field::ShaftsFieldExtensions::AreAllShaftsActiveInZone(*services.Field, zones.CurrentTopmostZone());
    data.IsGateCanBeActivated = gate->IsFilled() && shaftsActive;
    if (services.GateModel) {
        data.GateModel = services.GateModel();
    }
    if (const auto zone = zones.GetZone(gate->GridPosition())) {
        const std::string_view key =
            events::EventsService::IsMainMode() ? "MultiplyParameter" : "MultiplyParameterEvent";
        data.Bonuses = ZoneUnlockPopupController::BonusesOf(zones, *zone, key);
        data.Chest =
            services.Chests.Describe(zone->Info.ChestId, chestinfo::ChestInfoSources::Level::Current);
    } else {
        platform::log::Logger::Error(
            "ZoneUnlock> The gate {} on row {} lies in no zone; its popup shows no bonus", gate->Id(),
            gate->GridPosition().y);
    }
    // Reached even when no zone was found: the bonus entries then keep their default of not
    // visible and the chest stays empty, while the gate, its model and the button state are still
    // applied.
    popup->SetValue(data);
}

}  // namespace zone_unlock_popup_controller_detail

ZoneUnlockPopupController::ZoneUnlockPopupController(Services services) : services_(std::move(services)) {}

// Not a coroutine itself: it passes a copy of the services, which ShowGate keeps in its own frame.
// Nothing there refers back to this controller, so it may be destroyed while the popup is still
// opening.
platform::task::Task<> ZoneUnlockPopupController::Show(std::shared_ptr<field::Gate> gate) {
    return zone_unlock_popup_controller_detail::ShowGate(services_, std::move(gate));
}

// For example, a shaft bonus of 6 after a zone with 4 gives the multiplier 1.5, and a worker limit
// bonus of 5 after 3 gives "+2". The values are taken as totals per zone, so the rows show the
// step between two zones.
ZoneUnlockPopupController::Bonuses ZoneUnlockPopupController::BonusesOf(const field::ZonesService& zones,
                                                                        const field::ZoneData& zone,
                                                                        std::string_view multiplierKey) {
    namespace detail = zone_unlock_popup_controller_detail;
    using Bonus = detail::Bonus;

    double shaft = zones.GetZoneShaftBonus(zone);
    double discount = zones.GetZoneWorkerDiscount(zone).ToDouble();
    // A copy, so the subtractions below leave the zone's own data untouched.
    field::ZoneInfo info = zone.Info;
    // Zone number 0 has no predecessor. It keeps its own values, as does a zone whose predecessor
    // is not found.
    if (zone.ZoneNumber > 0) {
        if (const auto previous = zones.GetZone(zone.ZoneNumber - 1)) {
            // A previous zone without a bonus (the level's first zone has 0) gives no ratio: the
            // zone's own value shows then, as for the first zone, rather than an endless multiplier.
            shaft = detail::RatioOr(shaft, zones.GetZoneShaftBonus(previous));
            discount = detail::RatioOr(discount, zones.GetZoneWorkerDiscount(previous).ToDouble());
            const field::ZoneInfo& before = previous->Info;
            info.FreeWorkerTimeBonus -= before.FreeWorkerTimeBonus;
            info.WorkerLimitBonus -= before.WorkerLimitBonus;
            info.MysteryBarrelGoldBonus -= before.MysteryBarrelGoldBonus;
            info.RockGoldBonus -= before.RockGoldBonus;
            info.ShaftSpeedBonus -= before.ShaftSpeedBonus;
            info.CriticalHitChanceBonus -= before.CriticalHitChanceBonus;
            info.CriticalHitDamageBonus -= before.CriticalHitDamageBonus;
        }
    }

    Bonuses rows;
    // The enumerator is the index into the rows, so the order of Bonus decides where each entry
    // lands, whatever the order of the assignments below.
    auto row = [&rows](Bonus bonus) -> ZoneUnlockPopupProvider::BonusEntry& {
        return rows[static_cast<std::size_t>(bonus)];
    };
    // A multiplier of 1 changes nothing, so its row is hidden. The test sees the rounded ratio:
    // 10.4 after 10 is 1.04, rounds to 1.0 and is not shown.
    row(Bonus::ShaftBonus) = {shaft > 1.0, detail::Multiplier(multiplierKey, shaft)};
    row(Bonus::BuyWorkerDiscount) = {discount > 1.0, detail::Multiplier(multiplierKey, discount)};
    // Visibility tests the bonus itself, while the text gets it negated. The cast comes before the
    // minus so that the negation is done in 64 bits.
    row(Bonus::FreeWorkerTimeBonus) = {info.FreeWorkerTimeBonus > 0,
                                       ::tobrins::common::UILocale::GetAliquotTimeWithWords(
                                           -static_cast<std::int64_t>(info.FreeWorkerTimeBonus), 2)};
    row(Bonus::WorkerLimitBonus) = {info.WorkerLimitBonus > 0, "+" + std::to_string(info.WorkerLimitBonus)};
    row(Bonus::MysteryBarrelGoldBonus) = detail::Percent(info.MysteryBarrelGoldBonus);
    row(Bonus::RockGoldBonus) = detail::Percent(info.RockGoldBonus);
    row(Bonus::ShaftSpeedBonus) = detail::Percent(info.ShaftSpeedBonus);
    row(Bonus::CriticalHitChanceBonus) = detail::Percent(info.CriticalHitChanceBonus);
    // Shown as a plain number, unlike the critical hit chance above, which goes through Percent.
    row(Bonus::CriticalHitDamageBonus) = {
        info.CriticalHitDamageBonus > 0.0f,
        "+" + ::tobrins::common::FloatExtensions::ToReadable(info.CriticalHitDamageBonus)};
    return rows;
}

}  // namespace tobrins::ui::popup::zoneunlock
