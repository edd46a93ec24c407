/*
 * Keeps the mail's letters as a map that is also a remote config, found under a fixed name.
 */
#pragma once

#include <string>

#include "config/IRemoteConfig.h"
#include "config/LetterConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The mail's letters by letter id.
class LettersConfig : public platform::json::OrderedMap<std::string, LetterConfig>, public IRemoteConfig {
public:
    // Static, so the name can be used without an instance.
    static constexpr const char* Name = "mail_prod";

    std::string RemoteName() const override { return Name; }
};

}  // namespace tobrins::config
