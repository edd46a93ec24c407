#pragma once

namespace tobrins::events {
class EventsService;
}
namespace tobrins::userdata {
class IKeyResourceProvider;
}

namespace tobrins::startup {

// Once per installation, moves the event keys saved before keys were counted per level into the
// first level, so the event's level rewards see them. Tried at every start until the live event's
// record is loaded; then done for good.
class KeysMigrate {
public:
    static constexpr const char* CandyEventWithLostKeys = "Event55";

    KeysMigrate(userdata::IKeyResourceProvider& keyResourceProvider,
                const events::EventsService& eventsService);
    KeysMigrate(const KeysMigrate&) = delete;
    KeysMigrate& operator=(const KeysMigrate&) = delete;

    // Never fails: a migration that cannot be done now is tried again at the next start.
    void Migrate();

private:
    userdata::IKeyResourceProvider& keyResourceProvider_;
    const events::EventsService& eventsService_;
};

}  // namespace tobrins::startup
