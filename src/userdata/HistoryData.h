#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// A bounded history of values, oldest first, embedded in several records and saved as
// {"values": [...]}. The bound is not stored: each caller gives it with every Add.
template <typename T>
class HistoryData {
public:
    std::vector<T> Values;

    int Length() const { return static_cast<int>(Values.size()); }

    int Count(const T& value) const {
        return static_cast<int>(std::count(Values.begin(), Values.end(), value));
    }

    // Appends the value, then drops the oldest values beyond maxHistoryLength (all of them for a
    // bound of 0 or less).
    void Add(T value, int maxHistoryLength) {
        Values.push_back(std::move(value));
        const std::size_t keep = maxHistoryLength > 0 ? static_cast<std::size_t>(maxHistoryLength) : 0;
        if (Values.size() > keep) {
            Values.erase(Values.begin(), Values.begin() + static_cast<std::ptrdiff_t>(Values.size() - keep));
        }
    }

    // A view over a history that lives in a record; it must not outlive that record.
    class ReadOnly {
    public:
        explicit ReadOnly(const HistoryData& history) : history_(&history) {}

        int Length() const { return history_->Length(); }
        int Count(const T& value) const { return history_->Count(value); }

    private:
        const HistoryData* history_;
    };

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<HistoryData>& type) {
        type.Name("HistoryData").Field("Values", &HistoryData::Values, "values");
    }
};

}  // namespace tobrins::userdata
