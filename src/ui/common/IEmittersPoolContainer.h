#pragma once

#include <typeindex>

#include "platform/engine/GameObjectPool.h"

namespace tobrins::ui::common {

class Emitter;

// The pools of emitters, one per emitter class.
class IEmittersPoolContainer {
public:
    using Pool = platform::engine::GameObjectPool<Emitter>;

    virtual ~IEmittersPoolContainer() = default;

    // The pool of exactly that class, or nullptr.
    virtual Pool* GetPool(std::type_index emitterClass) = 0;

protected:
    IEmittersPoolContainer() = default;
    IEmittersPoolContainer(const IEmittersPoolContainer&) = default;
    IEmittersPoolContainer& operator=(const IEmittersPoolContainer&) = default;
};

}  // namespace tobrins::ui::common
