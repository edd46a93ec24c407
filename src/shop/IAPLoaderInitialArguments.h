/*
 * Carries one pointer to the analytics controller and gives the base class the means to copy,
 * compare, hash and print the arguments.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/InitialArguments.h"

namespace tobrins::analytics {
class TobrinsAnalyticsController;
}

namespace tobrins::shop {

// The late argument of the purchase loader's set-up: the game's analytics, built after it.
class IAPLoaderInitialArguments final : public common::InitialArguments {
public:
    explicit IAPLoaderInitialArguments(analytics::TobrinsAnalyticsController* analyticsController)
        : AnalyticsController(analyticsController) {}
    IAPLoaderInitialArguments(const IAPLoaderInitialArguments&) = default;

    // Not owned: a clone points to the same controller, which must outlive its use through either
    // of them.
    analytics::TobrinsAnalyticsController* AnalyticsController = nullptr;

    std::unique_ptr<common::InitialArguments> Clone() const override {
        return std::make_unique<IAPLoaderInitialArguments>(*this);
    }

protected:
    std::string_view RecordName() const override { return "IAPLoaderInitialArguments"; }
    // Two arguments are equal when they hold the same pointer, two nulls included. The cast is
    // unchecked, so other must be of this type.
    bool MembersEqual(const common::InitialArguments& other) const override {
        return AnalyticsController ==
               static_cast<const IAPLoaderInitialArguments&>(other).AnalyticsController;
    }
    // Hashes the same pointer that MembersEqual compares, so equal arguments add the same value.
    void HashMembers(std::size_t& seed) const override {
        CombineHash(seed, std::hash<const void*>{}(AnalyticsController));
    }
    bool PrintMembers(std::string& text) const override {
        text += AnalyticsController != nullptr ? "AnalyticsController = TobrinsAnalyticsController"
                                               : "AnalyticsController = null";
        return true;
    }
};

}  // namespace tobrins::shop
