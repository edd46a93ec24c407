/*
 * Turns a value source into fixed text; a number outside the three enumerators, possible through a
 * cast, gives "Unknown".
 */
#include "config/RemoteValue.h"

namespace tobrins::config {

const char* ToString(RemoteValueSource source) {
    switch (source) {
        case RemoteValueSource::Static:
            return "Static";
        case RemoteValueSource::Remote:
            return "Remote";
        case RemoteValueSource::Default:
            return "Default";
    }
    return "Unknown";
}

}  // namespace tobrins::config
