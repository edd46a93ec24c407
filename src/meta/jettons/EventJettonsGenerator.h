#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/Subscriber.h"
#include "meta/jettons/EntityFillChange.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "userdata/EventJettonsData.h"

namespace tobrins::config {
struct EventJettonsConfig;
}  // namespace tobrins::config

namespace tobrins::meta::jettons {

class EventJettonsMechanics;

// Turns the fills of field entities into event jettons with the place they appeared at. Runs in
// the main game only, for players the mechanics let in.
class EventJettonsGenerator : public common::Subscriber {
public:
    struct Dependencies {
        // The fill crossings of the field entities that have a view.
        platform::reactive::Observable<EntityFillChange> fills;
        // The global event-jettons config; nullptr while none is loaded (pays 0).
        std::function<const config::EventJettonsConfig*()> config;
        EventJettonsMechanics* mechanics = nullptr;
        // Whether the scene runs the main game.
        std::function<bool()> isMainMode;
    };

    explicit EventJettonsGenerator(Dependencies dependencies);

    // The jettons of the entities filled in consecutive frames, as one batch, a frame after the
    // last of them; never empty.
    platform::reactive::Observable<std::vector<userdata::EventJettonsData>> Generated() const {
        return generated_;
    }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

    void Unsubscribe() override;

private:
    struct Batch;

    void OnFillChanged(const EntityFillChange& change);
    void Produce(userdata::EventJettonsData entry);

    Dependencies deps_;
    std::shared_ptr<Batch> batch_;
    platform::reactive::Subject<std::vector<userdata::EventJettonsData>> generated_;
};

}  // namespace tobrins::meta::jettons
