#pragma once

#include <string_view>
#include <typeindex>

#include "platform/log/Logger.h"
#include "ui/common/Emitter.h"
#include "ui/common/IEmittersPoolContainer.h"

namespace tobrins::ui::common {

// Hands out emitters from the pools: a reset, active emitter of the template's class.
class EmitterBuilder {
public:
    explicit EmitterBuilder(IEmittersPoolContainer& pools) : pools_(pools) {}

    // nullptr, logged, when no pool serves T (the text kind has none) or the pool could not make one.
    template <typename T>
    T* GetEmitter(std::string_view emitterTemplate) {
        IEmittersPoolContainer::Pool* pool = pools_.GetPool(std::type_index(typeid(T)));
        if (pool == nullptr) {
            platform::log::Logger::Error("Emitters> No pool serves the emitter template '{}'",
                                         emitterTemplate);
            return nullptr;
        }
        Emitter* emitter = pool->Get();
        if (emitter == nullptr) {
            return nullptr;
        }
        return dynamic_cast<T*>(emitter);
    }

private:
    IEmittersPoolContainer& pools_;
};

}  // namespace tobrins::ui::common
