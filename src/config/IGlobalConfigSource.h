#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "config/AbTestGroup.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TextAsset.h"
#include "platform/task/Task.h"

namespace tobrins::config {

struct ConfigType;

// The mode-independent configs of one balance version, as the loads of a global reload read them.
class IGlobalConfigSource {
public:
    using GroupAssets = std::map<AbTestGroup, platform::assets::AssetReference<platform::assets::TextAsset>>;

    virtual ~IGlobalConfigSource() = default;

    // The load of the config's text asset; a type without an asset is logged and gives no config.
    virtual platform::task::Task<std::shared_ptr<void>> Load(const ConfigType& type,
                                                             bool noException) const = 0;
    // The text assets of a config that ships in group variants; nullptr when there are none.
    virtual const GroupAssets* PerGroupAssets(const std::type_info& type) const = 0;
    // What messages name the source by.
    virtual const std::string& Name() const = 0;
};

}  // namespace tobrins::config
