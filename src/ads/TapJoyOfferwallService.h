#pragma once

#include "ads/IOfferwallService.h"
#include "ads/OfferwallType.h"
#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ads {

class ITapJoySdk;
class OfferwallPlayerService;

// The Tapjoy offerwall as one provider of the facade: ready when its placement's content is, shown
// by the player service, its placement following the player's offerwall level.
class TapJoyOfferwallService final : public common::Subscriber, public IOfferwallService {
public:
    TapJoyOfferwallService(ITapJoySdk& tapJoy, OfferwallPlayerService& player,
                           const platform::reactive::ReadOnlyReactiveProperty<OfferwallType>& type);

    bool IsReady() const override;
    void Show() override;
    // Every change of the content-ready flag.
    platform::reactive::Observable<platform::reactive::Unit> OnUpdated() const { return updated_; }

    // The placement of a level; none for NoOfferwall, whose placement stays as it is.
    static const char* PlacementOf(OfferwallType type);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void UpdateTapJoyPlacement(OfferwallType type);

    ITapJoySdk& tapJoy_;
    OfferwallPlayerService& player_;
    platform::reactive::ReadOnlyReactiveProperty<OfferwallType> type_;
    platform::reactive::Subject<platform::reactive::Unit> updated_;
};

}  // namespace tobrins::ads
