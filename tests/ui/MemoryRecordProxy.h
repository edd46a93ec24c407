/*
 * Keeps a record and its read-only view as one pair, replaced together, so a test can hand out a
 * user data proxy with no storage behind it.
 */
#pragma once

#include <memory>
#include <utility>

#include "userdata/IUserDataProxy.h"

namespace tobrins::ui::testsupport {

// A record held in memory behind the proxy interface; counts the writes it hands out.
template <typename TData, typename TReadOnly = typename TData::ReadOnly>
class MemoryRecordProxy final : public userdata::IUserDataProxy<TData, TReadOnly> {
public:
    MemoryRecordProxy() { Install(std::make_shared<TData>()); }

    TData& ReadWrite() override {
        // Counts the call, not a change: a caller that takes the reference and writes nothing
        // still adds one.
        ++writes;
        return *record_;
    }
    void SetReadWrite(TData record) override {
        ++writes;
        Install(std::make_shared<TData>(std::move(record)));
    }
    const TReadOnly& ReadOnly() const override { return *view_; }
    void RequestSave() override { ++saveRequests; }
    void ForceSave() override { ++saveRequests; }
    void ForceIsDirty() override { ++writes; }

    int writes = 0;
    int saveRequests = 0;

private:
    void Install(std::shared_ptr<TData> record) {
        record_ = std::move(record);
        // The view is built on the record's shared pointer, so a reference taken from ReadOnly()
        // before a swap is dead afterwards.
        view_ = std::make_unique<TReadOnly>(record_);
    }

    std::shared_ptr<TData> record_;
    std::unique_ptr<TReadOnly> view_;
};

}  // namespace tobrins::ui::testsupport
