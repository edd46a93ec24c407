#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/task/Task.h"
#include "userdata/ISaveLoadProxy.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// Owns one saved record and its read-only view, and stands for the record towards features
// (IUserDataProxy) and towards its container (ISaveLoadProxy). The proxy object lives as long as
// its container; the record and view behind it are replaced at every load and by SetReadWrite.
// A replaced record that is still buffered for writing stays alive until it is written.
template <typename TData, typename TReadOnly = ReadOnlyViewOf<TData>>
class UserDataProxy final : public ISaveLoadProxy, public IUserDataProxy<TData, TReadOnly> {
    static_assert(std::is_base_of_v<ISavable, TData>, "a proxy holds a saved record");

public:
    // Starts with a record made by the record type's default constructor, not dirty.
    explicit UserDataProxy(UserDataSaver& saver) : saver_(saver) { Install(std::make_shared<TData>()); }

    UserDataProxy(const UserDataProxy&) = delete;
    UserDataProxy& operator=(const UserDataProxy&) = delete;

    TData& ReadWrite() override {
        record_->SetIsDirty(true);
        return *record_;
    }

    void SetReadWrite(TData record) override {
        Install(std::make_shared<TData>(std::move(record)));
        record_->SetIsDirty(true);
    }

    const TReadOnly& ReadOnly() const override {
        if constexpr (std::is_same_v<TReadOnly, TData>) {
            return *record_;
        } else {
            return *view_;
        }
    }

    void RequestSave() override { saver_.RequestSave(record_); }

    void ForceSave() override {
        RequestSave();
        saver_.ForceSave();
    }

    void ForceIsDirty() override { record_->SetIsDirty(true); }

    platform::task::Task<> LoadAsync() override {
        // The current record tells the saver the file's place, name and settings; it stays in
        // place when the load fails.
        std::unique_ptr<TData> loaded = co_await saver_.Load(*record_);
        const bool fromFile = saver_.LastLoadOutcome() == UserDataSaver::LoadOutcome::Read;
        Install(std::shared_ptr<TData>(std::move(loaded)));
        if (!fromFile) {
            // No file holds this record: the next save makes one, with what the constructor put
            // in (a device id, the time of the first start), so the next run reads the same.
            record_->SetIsDirty(true);
        }
    }

    std::shared_ptr<ISavable> SaveData() const override { return record_; }

private:
    void Install(std::shared_ptr<TData> record) {
        record_ = std::move(record);
        if constexpr (!std::is_same_v<TReadOnly, TData>) {
            view_ = std::make_unique<TReadOnly>(std::shared_ptr<const TData>(record_));
        }
    }

    struct NoView {};
    using ViewHolder =
        std::conditional_t<std::is_same_v<TReadOnly, TData>, NoView, std::unique_ptr<TReadOnly>>;

    UserDataSaver& saver_;
    std::shared_ptr<TData> record_;
    ViewHolder view_;
};

}  // namespace tobrins::userdata
