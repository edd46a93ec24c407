#include "meta/jettons/EventJettonsGenerator.h"

#include <functional>
#include <memory>
#include <utility>

#include "config/EventJettonsConfig.h"
#include "config/EventJettonsConfigExtensions.h"
#include "meta/jettons/EventJettonsMechanics.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::meta::jettons {

// The entries of the frames in a row that produced some, until a frame produces none.
struct EventJettonsGenerator::Batch {
    std::vector<userdata::EventJettonsData> entries;
    // Something was produced since the last end of a frame.
    bool producedThisFrame = false;
    bool checkQueued = false;
};

EventJettonsGenerator::EventJettonsGenerator(Dependencies dependencies) : deps_(std::move(dependencies)) {}

void EventJettonsGenerator::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    if (deps_.mechanics == nullptr || deps_.mechanics->IsAbTestLocked() || !deps_.isMainMode ||
        !deps_.isMainMode()) {
        return;
    }
    batch_ = std::make_shared<Batch>();
    disposable.Add(deps_.fills.Subscribe([this](const EntityFillChange& change) { OnFillChanged(change); }));
}

void EventJettonsGenerator::Unsubscribe() {
    // A batch not published yet is dropped with the scene: its entities go with it.
    batch_.reset();
}

void EventJettonsGenerator::OnFillChanged(const EntityFillChange& change) {
    if (deps_.mechanics->IsEventLocked()) {
        return;
    }
    // Only the crossing into full pays: a fill that falls back below 1 and refills would pay twice.
    if (!change.IsFilled) {
        return;
    }
    if (change.IsShaft && change.IsShaftActivated) {
        return;
    }
    const config::EventJettonsConfig* config = deps_.config ? deps_.config() : nullptr;
    userdata::EventJettonsData entry;
    entry.WorldPosition = change.WorldPosition;
    entry.EventJettons = config == nullptr
                             ? platform::numeric::BigInteger(0)
                             : config::EventJettonsConfigExtensions::GetIncome(*config, change.Kind);
    Produce(std::move(entry));
}

void EventJettonsGenerator::Produce(userdata::EventJettonsData entry) {
    if (batch_ == nullptr) {
        return;
    }
    batch_->entries.push_back(std::move(entry));
    batch_->producedThisFrame = true;
    if (batch_->checkQueued) {
        return;
    }
    batch_->checkQueued = true;
    // At the end of each frame: a frame that produced nothing closes the batch.
    auto check = std::make_shared<std::function<void()>>();
    *check = [this, weakBatch = std::weak_ptr<Batch>(batch_),
              weakCheck = std::weak_ptr<std::function<void()>>(check)] {
        const std::shared_ptr<Batch> batch = weakBatch.lock();
        if (batch == nullptr) {
            return;
        }
        if (batch->producedThisFrame) {
            batch->producedThisFrame = false;
            if (const auto again = weakCheck.lock()) {
                platform::task::MainLoopScheduler::Current().Post([again] { (*again)(); },
                                                                  platform::task::FramePhase::EndOfFrame);
            }
            return;
        }
        batch->checkQueued = false;
        std::vector<userdata::EventJettonsData> entries;
        entries.swap(batch->entries);
        generated_.OnNext(entries);
    };
    platform::task::MainLoopScheduler::Current().Post([check] { (*check)(); },
                                                      platform::task::FramePhase::EndOfFrame);
}

}  // namespace tobrins::meta::jettons
