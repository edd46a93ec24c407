#include "ui/window/gamehud/GameHudMethods.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Merge.h"

namespace tobrins::ui::window::gamehud {

GameHudMethods::GameHudMethods(Sources sources) : sources_(std::move(sources)) {}

GameHudMethods::~GameHudMethods() = default;

void GameHudMethods::Subscribe(std::function<void()> method,
                               platform::reactive::CompositeDisposable& disposable,
                               const std::vector<UnitStream>& observables) {
    if (method) {
        method();
    }
    SubscribeWithoutInvoke(std::move(method), disposable, observables);
}

void GameHudMethods::SubscribeWithoutInvoke(std::function<void()> method,
                                            platform::reactive::CompositeDisposable& disposable,
                                            const std::vector<UnitStream>& observables) {
    if (!method) {
        return;
    }
    disposable.Add(
        platform::reactive::Merge(observables)
            .Subscribe([method = std::move(method)](const platform::reactive::Unit&) { method(); }));
}

std::string GameHudMethods::OfferKey(const HudOffer& offer) {
    return fmt::format("{0}_{1}", offer.id, offer.endTime);
}

std::vector<std::pair<std::string, GameHudMethods::HudOffer>> GameHudMethods::KeyedOffers(
    const std::vector<HudOffer>& offers) {
    std::vector<std::pair<std::string, HudOffer>> keyed;
    std::set<std::string> keys;
    for (const HudOffer& offer : offers) {
        std::string key = OfferKey(offer);
        if (!keys.insert(key).second) {
            platform::log::Logger::Error(
                "Hud Promotion Buttons> Two offers share the key \"{}\"; it is shown once", key);
            continue;
        }
        keyed.emplace_back(std::move(key), offer);
    }
    return keyed;
}

void GameHudMethods::Initialize(MiddleHudComponentWindow* middle, BottomHudComponentWindow* bottom,
                                TobrinsSidebars& sidebars,
                                platform::reactive::CompositeDisposable& disposable) {
    middle_ = middle;
    bottom_ = bottom;
    sidebars_ = &sidebars;
    static_cast<void>(disposable);
}

}  // namespace tobrins::ui::window::gamehud
