/*
 * Replaces the two offerwall SDK bridges and a facade provider with objects whose streams and
 * readiness a test pushes by hand, and collects log lines for checking. The code under test
 * subscribes to the streams, the test emits on the public subjects, and show calls come back as
 * counters. Nothing is emitted in answer to a show.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/IBitLabsSdk.h"
#include "ads/IOfferwallService.h"
#include "ads/ITapJoySdk.h"
#include "platform/log/LogMessage.h"
#include "platform/log/Logger.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ads::test_support {

// The Tapjoy bridge as a test drives it: readiness, verified rewards, and what was asked of it.
class FakeOfferwallTapJoy final : public ITapJoySdk {
public:
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsContentReady() const override {
        return ready;
    }
    platform::reactive::Observable<std::int32_t> OnRewardedStream() const override { return rewarded; }
    platform::reactive::Observable<TapJoyResultData> OfferWallShowedStream() const override { return showed; }
    platform::reactive::Observable<std::string> OfferWallClosedStream() const override { return closed; }
    const std::string& CurrentPlacementName() const override { return placement; }
    bool IsConnected() const override { return true; }
    void Initialize() override {}
    void TryShowPlacement() override { ++shows; }
    // The list keeps the order of changes, repeats included, while CurrentPlacementName gives just
    // the last name.
    void UpdatePlacement(const std::string& name) override {
        placements.push_back(name);
        placement = name;
    }
    void GetCurrencyBalance() override {}

    platform::reactive::ReactiveProperty<bool> ready{false};
    platform::reactive::Subject<std::int32_t> rewarded;
    platform::reactive::Subject<TapJoyResultData> showed;
    platform::reactive::Subject<std::string> closed;
    std::string placement = TapJoyPlacementNames::PlacementBasic;
    std::vector<std::string> placements;
    int shows = 0;
};

// The reward stream is the sole input and carries float amounts, unlike the whole numbers of the
// Tapjoy fake.
class FakeOfferwallBitLabs final : public IBitLabsSdk {
public:
    platform::reactive::Observable<float> OnRewardedStream() const override { return rewarded; }
    void Initialize(std::int32_t) override {}
    void TryShow() override { ++shows; }

    platform::reactive::Subject<float> rewarded;
    int shows = 0;
};

// A provider of the facade that counts its openings.
class FakeOfferwallProvider final : public IOfferwallService {
public:
    void Show() override { ++shows; }
    bool IsReady() const override { return ready; }

    // Not tied to Show, which is counted even while this is false, so a test can detect an opening
    // that skipped the readiness check.
    bool ready = false;
    int shows = 0;
};

// Every log line of the test's life.
class OfferwallLogCapture {
public:
    OfferwallLogCapture() {
        // The handler holds this pointer. The object must therefore stay at one address, which is
        // why copying is deleted, and the destructor removes the handler before the lines go away.
        id_ = platform::log::Logger::AddHandler([this](const platform::log::LogMessage& message) {
            // Text and details are joined, so Count finds a part in either of them.
            lines.push_back(message.text + message.details);
        });
    }
    ~OfferwallLogCapture() { platform::log::Logger::RemoveHandler(id_); }
    OfferwallLogCapture(const OfferwallLogCapture&) = delete;
    OfferwallLogCapture& operator=(const OfferwallLogCapture&) = delete;

    // Counts lines, not occurrences: a line that contains the part twice adds 1.
    int Count(const std::string& part) const {
        int count = 0;
        for (const std::string& line : lines) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> lines;

private:
    platform::log::Logger::HandlerId id_ = 0;
};

}  // namespace tobrins::ads::test_support
