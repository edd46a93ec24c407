#pragma once

#include <string>
#include <vector>

#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/SoundType.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata::test_support {

// Keeps the error reports sent while it lives.
class RecordingErrorReporter final : public common::ErrorReporter {
public:
    RecordingErrorReporter() { common::ErrorReporter::SetCurrent(this); }
    ~RecordingErrorReporter() override { common::ErrorReporter::SetCurrent(nullptr); }

    void ReportError(common::ErrorData& error) override { reports.push_back(error); }

    std::vector<common::ErrorData> reports;
};

// Keeps the sounds the resources publish while it lives.
class RecordingSounds final {
public:
    RecordingSounds() {
        subscriptions_.Add(ResourceBase::SoundStream().Subscribe(
            [this](common::SoundType sound) { played.push_back(sound); }));
    }

    std::vector<common::SoundType> played;

private:
    platform::reactive::CompositeDisposable subscriptions_;
};

// Counts the events of a stream while it lives.
class Counter {
public:
    template <typename T>
    explicit Counter(const platform::reactive::Observable<T>& stream) {
        subscriptions_.Add(stream.Subscribe([this](const T&) { ++count; }));
    }

    int count = 0;

private:
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::userdata::test_support
