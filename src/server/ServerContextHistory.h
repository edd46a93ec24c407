#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/Registry.h"
#include "server/HistoryRecord.h"
#include "server/KeysAndCrowns.h"

namespace tobrins::server {

// The last exchanges with the game server and the changes they made, for the diagnostics of a
// failed request. Nothing recorded carries a credential or a profile payload: every object is
// redacted as it is recorded (ServerLogRedaction).
class ServerContextHistory {
public:
    static constexpr std::size_t MaxRecords = 30;

    using CrownsSource = std::function<platform::numeric::BigInteger()>;

    // `crowns` gives the player's crowns at the moment of a record; empty counts 0.
    explicit ServerContextHistory(CrownsSource crowns) : crowns_(std::move(crowns)) {}

    template <typename TRequest>
    void AddRequest(const TRequest& request) {
        AddRecord(TypeName<TRequest>(), platform::json::ToDom(request));
    }

    // Only answers that carry the keys-and-crowns state are recorded, as the last event they
    // carry; other answers say nothing the rating needs.
    template <typename TResponse>
    void AddResponse(const TResponse& response) {
        if constexpr (requires { response.GetKeysAndCrowns(); }) {
            const KeysAndCrowns& state = response.GetKeysAndCrowns();
            AddRecord(TypeName<TResponse>(), platform::json::ToDom(state.LastEvent));
        }
    }

    template <typename TData>
    void ContextDataChange(const TData& data) {
        AddRecord(TypeName<TData>(), platform::json::ToDom(data));
    }

    // Records any object under the given type name; the data is scrubbed here.
    void AddRecord(std::string type, platform::json::Value data);

    // Oldest first.
    const std::vector<HistoryRecord>& Records() const { return records_; }

private:
    template <typename T>
    static std::string TypeName() {
        return platform::reflect::TypeInfoOf<T>().Name();
    }

    std::int32_t CurrentCrowns();

    CrownsSource crowns_;
    std::vector<HistoryRecord> records_;
    std::int32_t nextIndex_ = 1;
    // The crowns are logged once when they leave the 32-bit range, not on every record.
    bool crownsSaturationLogged_ = false;
};

}  // namespace tobrins::server
