#pragma once

#include <string>

namespace tobrins::common {

// The device id that the server client, analytics, the saved records and support read. It is asked
// of the platform once per run and then kept, so every reader of the run sees the same id.
class DeviceUniqueIdentifierManager {
public:
    static std::string GetDeviceUniqueIdentifier();
    // The platform's id, without the cache.
    static std::string CreateDeviceUniqueIdentifier();

    // Test hook: forgets the kept id, so the next read asks the platform again.
    static void ResetForTests();
};

}  // namespace tobrins::common
