#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/numeric/BigInteger.h"
#include "startup/LogHandler.h"

namespace tobrins::startup {

// Adds the facts of the running game scene to the snapshot of every logged exception; the scene
// root makes one per scene and disposes it with the scene.
class GameInfoLogger {
public:
    // What the logger reads of the scene's services, each fact at the moment of the exception. The
    // scene root fills the readers from its services; a reader left empty leaves its key out.
    struct SceneFacts {
        std::function<bool()> IsLevelLoaded;
        // Unix seconds of the game clock at the mode's last visit.
        std::function<std::int64_t()> LastVisitTimeUtc;
        std::function<std::string()> CurrentEventId;
        // Event types by number.
        std::function<std::int32_t()> CurrentEventType;
        std::function<std::string()> AvailableEventId;
        std::function<std::int32_t()> AvailableEventType;
        // The player level of the current mode.
        std::function<std::int32_t()> Level;
        std::function<platform::numeric::BigInteger()> Soft;
        std::function<platform::numeric::BigInteger()> Elixir;
        std::function<platform::numeric::BigInteger()> Crowns;
        // Type names, in the order they were opened.
        std::function<std::vector<std::string>()> OpenWindows;
        std::function<std::vector<std::string>()> OpenPopups;
        // Tobrins and mystery barrels on the field.
        std::function<std::int32_t()> Workers;
        std::function<std::int32_t()> MysteryBarrels;
        // Workers bought on this level; nothing when there is no level state.
        std::function<std::optional<std::int32_t>()> BoughtWorkersCount;
        std::function<std::string()> MainBalance;
        std::function<std::string()> EventBalance;
    };

    GameInfoLogger(LogHandler& logHandler, SceneFacts facts);
    ~GameInfoLogger();
    GameInfoLogger(const GameInfoLogger&) = delete;
    GameInfoLogger& operator=(const GameInfoLogger&) = delete;

    void Initialize();
    void Dispose();

private:
    void OnBeforeExceptionLog(LogDictionary& info) const;

    LogHandler& logHandler_;
    SceneFacts facts_;
    LogHandler::Token token_ = 0;
};

}  // namespace tobrins::startup
