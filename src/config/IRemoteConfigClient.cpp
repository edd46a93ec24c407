/*
 * Turns a fetch status into a string literal, which the caller must not free.
 */
#include "config/IRemoteConfigClient.h"

namespace tobrins::config {

const char* ToString(RemoteFetchStatus status) {
    switch (status) {
        case RemoteFetchStatus::Success:
            return "Success";
        case RemoteFetchStatus::Failure:
            return "Failure";
        case RemoteFetchStatus::Pending:
            return "Pending";
    }
    // Reached by a value cast from outside the enum, such as 3.
    return "Unknown";
}

}  // namespace tobrins::config
