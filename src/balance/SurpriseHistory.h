/*
 * Adapts the general history record to the interface the surprise works with, so that callers see
 * the surprise's fields without depending on the record's type.
 */
#pragma once

#include "balance/GenericHistoryData.h"
#include "meta/surprise/ISurpriseHistory.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::balance {

// The surprise's fields of "genericHistory.json", over the record's proxy.
class SurpriseHistory final : public meta::surprise::ISurpriseHistory {
public:
    explicit SurpriseHistory(userdata::IUserDataProxy<GenericHistoryData>& record) : record_(record) {}

    ReadOnlyFields ReadOnly() const override;
    Fields ReadWrite() override;
    void ForceSave() override;

private:
    // Borrowed, so the proxy must outlive this adapter.
    userdata::IUserDataProxy<GenericHistoryData>& record_;
};

}  // namespace tobrins::balance
