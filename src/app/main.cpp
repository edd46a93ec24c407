#include "platform/log/Logger.h"

int main() {
    tobrins::platform::log::Logger::Log("tobrins starting");
    return 0;
}
