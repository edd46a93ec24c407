#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/EventType.h"

namespace tobrins::common {
class EventLevelDataProvider;
}
namespace tobrins::config {
class LevelDataProvider;
}

namespace tobrins::field {

// What the level catalogue reads of the content: the authored level sets each balance version
// ships, and the version every player moves to.
class ILevelSetSource {
public:
    virtual ~ILevelSetSource() = default;

    // The version every player moves to.
    virtual std::string LatestVersion() const = 0;
    // The main game's set of the version; null when the content has none for it.
    virtual std::shared_ptr<const config::LevelDataProvider> MainLevelSet(std::string_view version) const = 0;
    // The set of the event type the content is switched to, in the version; null when there is none.
    virtual std::shared_ptr<const common::EventLevelDataProvider> EventLevelSet(
        std::string_view version) const = 0;
    // The event type the content is switched to.
    virtual common::EventType CurrentEventType() const = 0;

protected:
    ILevelSetSource() = default;
    ILevelSetSource(const ILevelSetSource&) = default;
    ILevelSetSource& operator=(const ILevelSetSource&) = default;
};

}  // namespace tobrins::field
