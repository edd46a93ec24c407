/*
 * Carries the reload service's address into EventsService::Initialize, which keeps it for
 * switching between events. Copies and clones share that unowned pointer, and equality and hash go
 * by the address alone.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/InitialArguments.h"

namespace tobrins::events {

class IEventReloadService;

// The late argument of the events service's set-up: the reload service, built after it.
class EventsServiceInitialArguments final : public common::InitialArguments {
public:
    explicit EventsServiceInitialArguments(IEventReloadService* reloadService)
        : ReloadService(reloadService) {}
    EventsServiceInitialArguments(const EventsServiceInitialArguments&) = default;

    IEventReloadService* ReloadService = nullptr;

    std::unique_ptr<common::InitialArguments> Clone() const override {
        return std::make_unique<EventsServiceInitialArguments>(*this);
    }

protected:
    std::string_view RecordName() const override { return "EventsServiceInitialArguments"; }
    // The cast is unchecked, so the other object must already be known to be of this class.
    bool MembersEqual(const common::InitialArguments& other) const override {
        return ReloadService == static_cast<const EventsServiceInitialArguments&>(other).ReloadService;
    }
    void HashMembers(std::size_t& seed) const override {
        // Hashes the same address that MembersEqual compares, so equal arguments get equal hashes.
        CombineHash(seed, std::hash<const void*>{}(ReloadService));
    }
    bool PrintMembers(std::string& text) const override {
        // Prints only whether a service is set, not its address.
        text += ReloadService != nullptr ? "ReloadService = ReloadService" : "ReloadService = null";
        return true;
    }
};

}  // namespace tobrins::events
