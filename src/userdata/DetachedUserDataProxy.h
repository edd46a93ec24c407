/*
 * Keeps one record in memory and, where the read-only type differs from the record type, a view
 * built on that same object. Construction and SetReadWrite both go through Install, which replaces
 * record and view together.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// A record held in memory only: saving does nothing. For made-up players that must never reach
// the player's files.
template <typename TData, typename TReadOnly = userdata::ReadOnlyViewOf<TData>>
class DetachedUserDataProxy final : public userdata::IUserDataProxy<TData, TReadOnly> {
public:
    DetachedUserDataProxy() { Install(std::make_shared<TData>()); }
    DetachedUserDataProxy(const DetachedUserDataProxy&) = delete;
    DetachedUserDataProxy& operator=(const DetachedUserDataProxy&) = delete;

    TData& ReadWrite() override { return *record_; }
    // The new record is a new object, so references taken earlier from ReadWrite or ReadOnly must
    // not be used after this call.
    void SetReadWrite(TData record) override { Install(std::make_shared<TData>(std::move(record))); }
    const TReadOnly& ReadOnly() const override {
        if constexpr (std::is_same_v<TReadOnly, TData>) {
            return *record_;
        } else {
            return *view_;
        }
    }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

private:
    void Install(std::shared_ptr<TData> record) {
        record_ = std::move(record);
        // The view was built on the previous record, so it has to be rebuilt whenever record_
        // changes.
        if constexpr (!std::is_same_v<TReadOnly, TData>) {
            view_ = std::make_unique<TReadOnly>(std::shared_ptr<const TData>(record_));
        }
    }

    // Fills view_ when TReadOnly is TData, where ReadOnly returns the record itself.
    struct NoView {};
    using ViewHolder =
        std::conditional_t<std::is_same_v<TReadOnly, TData>, NoView, std::unique_ptr<TReadOnly>>;

    std::shared_ptr<TData> record_;
    ViewHolder view_;
};

}  // namespace tobrins::userdata
