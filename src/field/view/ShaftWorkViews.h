#pragma once

#include <memory>
#include <string>

#include "field/IShaftWorkViews.h"

namespace tobrins::field::view {

class EntityUiViewSpawner;

// What the shaft work shows, over the overlays the overlay spawner holds. The field has no world
// views of its own yet, so the shaft animations, the income effect and the flying coins have
// nothing to play on; the coins themselves are always added before.
class ShaftWorkViews final : public IShaftWorkViews {
public:
    explicit ShaftWorkViews(const EntityUiViewSpawner& overlays);

    void EnableAnimationElements(const Shaft& shaft) override;
    void PlayGearsInAnimation(const Shaft& shaft) override;
    void PlayMoveInAnimation(const Shaft& shaft) override;
    bool PlayMoveOutAnimation(const Shaft& shaft) override;
    void ShowIncomeEffect(const Shaft& shaft) override;
    std::shared_ptr<IShaftWorkUiView> GetUiView(const Shaft& shaft) override;
    void SendCoinEmitters(const Shaft& origin, const std::string& amountText) override;

private:
    const EntityUiViewSpawner& overlays_;
};

}  // namespace tobrins::field::view
