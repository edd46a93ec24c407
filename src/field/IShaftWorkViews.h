#pragma once

#include <memory>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field {

class Shaft;

// The part of a shaft's overlay that the shaft work drives every frame: the collect button, the
// progress bar and the two income texts. The game's shaft overlay view implements it.
class IShaftWorkUiView {
public:
    virtual ~IShaftWorkUiView() = default;

    // The view's scene object is gone.
    virtual bool IsDestroyed() const = 0;
    virtual void SetCollectButtonVisible(bool isVisible) = 0;
    virtual void SetProgressBarVisible(bool isVisible) = 0;
    // Both amount texts (plain and doubled by an ad) take the readable amount as their one
    // parameter; only one of them shows.
    virtual void SetIncomeTexts(const std::string& readableAmount, bool isDoubledIncomeVisible) = 0;
    // Clicks of the collect button; the stream ends with the button.
    virtual platform::reactive::Observable<platform::reactive::Unit> CollectClicks() const = 0;

protected:
    IShaftWorkUiView() = default;
    IShaftWorkUiView(const IShaftWorkUiView&) = default;
    IShaftWorkUiView& operator=(const IShaftWorkUiView&) = default;
};

// What the shaft work needs of the views: the world view's animations, the overlay, and the coin
// fly-icons from an overlay to the coins counter. The scene answers it from the world and UI view
// spawners, the emitter controller and the open resource window. Every call is harmless for a
// shaft without the view in question.
class IShaftWorkViews {
public:
    virtual ~IShaftWorkViews() = default;

    virtual void EnableAnimationElements(const Shaft& shaft) = 0;
    virtual void PlayGearsInAnimation(const Shaft& shaft) = 0;
    virtual void PlayMoveInAnimation(const Shaft& shaft) = 0;
    // False when the shaft has no world view.
    virtual bool PlayMoveOutAnimation(const Shaft& shaft) = 0;
    virtual void ShowIncomeEffect(const Shaft& shaft) = 0;
    // The shaft's overlay; null when it has none.
    virtual std::shared_ptr<IShaftWorkUiView> GetUiView(const Shaft& shaft) = 0;
    // Presentation only: the coins were added before.
    virtual void SendCoinEmitters(const Shaft& origin, const std::string& amountText) = 0;

protected:
    IShaftWorkViews() = default;
    IShaftWorkViews(const IShaftWorkViews&) = default;
    IShaftWorkViews& operator=(const IShaftWorkViews&) = default;
};

}  // namespace tobrins::field
