#pragma once

#include <cstdint>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"

namespace tobrins::events {
struct EventRewardsForKeyData;
struct RatingData;
}  // namespace tobrins::events

namespace tobrins::ui::window::resourceview::event {

class KeyResourceWindowProvider;

// A live event's resource bar: the five counters, the key track ("Keys") and the rating counter
// ("Rating", with its exclamation mark). Keys and crowns land on the track and the rating.
class EventResourceWindowProvider final : public AbstractResourceWindowProvider {
public:
    static constexpr std::string_view ViewType = "EventResourceWindowProvider";
    static constexpr std::string_view TemplateKey = "EventResourceWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
    common::IEmitterTarget* GetResourceEmitterTarget(const field::Resource& resource) override;

    KeyResourceWindowProvider* Keys() const { return keys_.Get(); }
    ResourceUiWindowProvider* Rating() const { return rating_.Get(); }

    void Initialize(std::int32_t maxKeyCount, std::int64_t endDate);
    void UpdateKeysData(std::int32_t count, const ::tobrins::events::EventRewardsForKeyData& data);
    void UpdateRatingLabel(const ::tobrins::events::RatingData& ratingData);
    // The key track and the rating counter together.
    void ShowHideResources(bool show);

    platform::reactive::Observable<platform::reactive::Unit> RatingClickStream() const;
    platform::reactive::Observable<platform::reactive::Unit> KeysClickStream() const;

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<KeyResourceWindowProvider> keys_;
    platform::ui::ComponentRef<ResourceUiWindowProvider> rating_;
};

}  // namespace tobrins::ui::window::resourceview::event
