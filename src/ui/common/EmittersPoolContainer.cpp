/*
 * Owns the emitters from creation to destruction. The constructor sets up one pool for each of two
 * emitter classes and fills it; every emitter made is noted in a weak list and subscribed to its
 * own release stream. When a flight ends, that stream leads to HideEmitter, which finds the pool
 * by the emitter's runtime class and gives it back. Teardown relies on a shared flag that release
 * handlers test before they touch the container.
 */
#include "ui/common/EmittersPoolContainer.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "ui/common/IconAndTextEmitter.h"
#include "ui/common/IconEmitter.h"
#include "ui/common/TextEmitter.h"

namespace tobrins::ui::common {
namespace emitter_pools {

// Guards the conversion to an unsigned size: a plain cast would turn -1 into the largest size_t
// value.
std::size_t SizeOf(std::int32_t value, const char* what, const std::string& pool) {
    if (value < 0) {
        platform::log::Logger::Error("Emitters> The {} of the pool '{}' is {}; taken as 0", what, pool,
                                     value);
        return 0;
    }
    return static_cast<std::size_t>(value);
}

}  // namespace emitter_pools

// Template keys are copied out of the settings, so later creations do not depend on that object
// still being there.
EmittersPoolContainer::EmittersPoolContainer(platform::engine::GameObject& emitterRoot,
                                             const EmitterSettings& settings,
                                             const platform::engine::ViewTemplateRegistry& templates)
    : root_(emitterRoot),
      templates_(templates),
      iconTemplate_(settings.IconEmitter),
      iconAndTextTemplate_(settings.IconAndTextEmitter),
      textTemplate_(settings.BonusLevelUpEmitter) {
    AddPool(typeid(IconEmitter), settings.IconsEmitterSettings, "IconEmitter",
            [this] { return CreateIconEmitter(); });
    AddPool(typeid(IconAndTextEmitter), settings.IconAndTextEmitterSettings, "IconAndTextEmitter",
            [this] { return CreateIconAndTextEmitter(); });
    // Pre-filled now, so that a burst of flights makes no new objects until these are all in the air.
    const auto prefill = [this](std::type_index kind, std::size_t count) {
        // Throws if the kind has no pool, so both AddPool calls must come before any filling.
        Pool& pool = *pools_.at(kind);
        for (std::size_t made = 0; made < count; ++made) {
            // Created directly rather than taken from the pool, since taking and returning in a
            // loop could hand out the same idle emitter again and again.
            Emitter* emitter = kind == typeid(IconEmitter)
                                   ? static_cast<Emitter*>(CreateIconEmitter())
                                   : static_cast<Emitter*>(CreateIconAndTextEmitter());
            // One failed creation ends the filling; the pool keeps what it has so far.
            if (emitter == nullptr) {
                return;
            }
            pool.Release(*emitter);
        }
    };
    // With the parameters' own defaults, 50 emitters are made and the pool has room for 50 more. A
    // capacity of 120 with a maximum of 100 would make 120 and lose 20 at release.
    prefill(typeid(IconEmitter), emitter_pools::SizeOf(settings.IconsEmitterSettings.DefaultCapacity,
                                                       "default capacity", "IconEmitter"));
    prefill(typeid(IconAndTextEmitter),
            emitter_pools::SizeOf(settings.IconAndTextEmitterSettings.DefaultCapacity, "default capacity",
                                  "IconAndTextEmitter"));
}

EmittersPoolContainer::~EmittersPoolContainer() {
    // Dropped first, so that an emitter releasing itself during the teardown below is not sent to
    // a pool being cleared.
    alive_.reset();
    pools_.clear();
    // Emitters in flight belong to no pool; they go with the container all the same.
    for (const auto& made : made_) {
        // The pools may already have destroyed this object, so it is destroyed only if it still
        // exists and is not marked as such.
        if (const auto object = made.lock(); object != nullptr && !object->IsDestroyed()) {
            platform::engine::Destroy(*object);
        }
    }
}

void EmittersPoolContainer::AddPool(std::type_index emitterClass, const EmitterParameters& parameters,
                                    std::string name, std::function<Emitter*()> create) {
    platform::engine::ObjectPoolSettings settings;
    // Copied, not moved: the name still labels the log messages of the two size checks below.
    settings.name = name;
    settings.collectionCheck = false;
    settings.defaultCapacity = emitter_pools::SizeOf(parameters.DefaultCapacity, "default capacity", name);
    settings.maxSize = emitter_pools::SizeOf(parameters.MaxObjectsCount, "maximum size", name);
    Pool::Callbacks callbacks;
    callbacks.create = std::move(create);
    // Taking activates the object (the pool does) and makes the emitter fresh.
    callbacks.onGet = [](Emitter& emitter) { emitter.Reset(); };
    pools_.emplace(emitterClass, std::make_unique<Pool>(std::move(callbacks), std::move(settings)));
}

template <typename T>
T* EmittersPoolContainer::Create(const std::string& templateKey) {
    T* emitter = templates_.InstantiateAs<T>(templateKey, root_);
    if (emitter == nullptr) {
        return nullptr;
    }
    // Entries of freed objects are swept at each creation, which keeps the list from growing with
    // every emitter ever made.
    made_.erase(std::remove_if(made_.begin(), made_.end(), [](const auto& made) { return made.expired(); }),
                made_.end());
    // Held weakly, so the list does not keep a destroyed emitter's object in memory.
    made_.push_back(emitter->Owner().Weak());
    // Ends with the emitter's object; an emitter that outlives the container has no pool to go to.
    emitter->Disposables().Add(
        emitter->ReleaseStream().Subscribe([this, alive = std::weak_ptr<bool>(alive_)](Emitter* released) {
            if (released != nullptr && !alive.expired()) {
                HideEmitter(*released);
            }
        }));
    return emitter;
}

IconEmitter* EmittersPoolContainer::CreateIconEmitter() {
    return Create<IconEmitter>(iconTemplate_);
}

IconAndTextEmitter* EmittersPoolContainer::CreateIconAndTextEmitter() {
    return Create<IconAndTextEmitter>(iconAndTextTemplate_);
}

TextEmitter* EmittersPoolContainer::CreateTextEmitter() {
    return Create<TextEmitter>(textTemplate_);
}

IEmittersPoolContainer::Pool* EmittersPoolContainer::GetPool(std::type_index emitterClass) {
    const auto found = pools_.find(emitterClass);
    return found != pools_.end() ? found->second.get() : nullptr;
}

void EmittersPoolContainer::HideEmitter(Emitter& emitter) {
    // The lookup needs the exact class used as the key in AddPool. A text emitter finds no pool
    // and is left as it is.
    if (Pool* pool = GetPool(typeid(emitter))) {
        pool->Release(emitter);
    }
}

}  // namespace tobrins::ui::common
