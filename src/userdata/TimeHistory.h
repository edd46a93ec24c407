#pragma once

#include "platform/reflect/ExternType.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/ITimeHistoryReadOnly.h"

namespace tobrins::userdata {

// Times (Unix seconds of the game clock, oldest first) that are forgotten once they are a
// lifetime old. The lifetime is not saved: the owning record gives it at construction, and a load
// fills the record it made, so the loaded list keeps the lifetime of its member.
class TimeHistory final : public ITimeHistoryReadOnly {
public:
    explicit TimeHistory(std::chrono::seconds lifetime) : lifetime_(lifetime) {}

    std::vector<std::int64_t> Data;

    std::chrono::seconds Lifetime() const { return lifetime_; }

    // Notes now, then forgets what has grown too old.
    void Register();
    // Keeps the times less than a lifetime old; a time exactly one lifetime old goes. Times in the
    // future stay.
    void Clean();
    int CountInLastDays(int days) const override;

    friend bool operator==(const TimeHistory& left, const TimeHistory& right) {
        return left.lifetime_ == right.lifetime_ && left.Data == right.Data;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TimeHistory>& type) {
        type.Name("TimeHistory").Field("Data", &TimeHistory::Data, "data");
    }

private:
    std::chrono::seconds lifetime_;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::TimeHistory)
