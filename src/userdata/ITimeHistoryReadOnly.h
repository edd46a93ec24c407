#pragma once

namespace tobrins::userdata {

// What readers may ask of a saved list of times.
class ITimeHistoryReadOnly {
public:
    virtual ~ITimeHistoryReadOnly() = default;

    // The times less than `days` whole days before now by the game clock; times in the future
    // count too.
    virtual int CountInLastDays(int days) const = 0;

protected:
    ITimeHistoryReadOnly() = default;
    ITimeHistoryReadOnly(const ITimeHistoryReadOnly&) = default;
    ITimeHistoryReadOnly& operator=(const ITimeHistoryReadOnly&) = default;
};

}  // namespace tobrins::userdata
