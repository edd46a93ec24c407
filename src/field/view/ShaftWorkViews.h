#pragma once

#include <memory>
#include <string>

#include "field/IShaftWorkViews.h"

namespace tobrins::field::view {

class EntityUiViewSpawner;
class EntityWorldViewSpawner;
class ShaftEntityWorldView;

// What the shaft work shows, over the overlays the overlay spawner holds and the shafts' world
// views (when a world view spawner is given). The flying coins have nothing to fly to yet; the
// coins themselves are always added before.
class ShaftWorkViews final : public IShaftWorkViews {
public:
    explicit ShaftWorkViews(const EntityUiViewSpawner& overlays,
                            const EntityWorldViewSpawner* worldViews = nullptr);

    void EnableAnimationElements(const Shaft& shaft) override;
    void PlayGearsInAnimation(const Shaft& shaft) override;
    void PlayMoveInAnimation(const Shaft& shaft) override;
    bool PlayMoveOutAnimation(const Shaft& shaft) override;
    void ShowIncomeEffect(const Shaft& shaft) override;
    std::shared_ptr<IShaftWorkUiView> GetUiView(const Shaft& shaft) override;
    void SendCoinEmitters(const Shaft& origin, const std::string& amountText) override;

private:
    std::shared_ptr<ShaftEntityWorldView> WorldView(const Shaft& shaft) const;

    const EntityUiViewSpawner& overlays_;
    const EntityWorldViewSpawner* worldViews_;
};

}  // namespace tobrins::field::view
