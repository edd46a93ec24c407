#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

// A pool of scene objects, or of views (behaviours) with their objects: taking one activates its
// object, returning one deactivates it, and destroying one destroys its object if it still
// exists. The user callbacks run inside those steps: onGet after the object is active, onRelease
// before it goes inactive, onDestroy before the object is destroyed.
//
// Pooled objects belong to their scenes: one destroyed while idle (its scene unloaded, a parent
// destroyed) is silently dropped from the pool. Returning an object that is being destroyed
// simply lets it go.
template <typename T = GameObject>
class GameObjectPool {
    static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Behaviour, T>,
                  "pools hold scene objects or behaviours");

public:
    struct Callbacks {
        // Makes a new item, usually from a view template; nullptr is logged and Get gives nullptr.
        std::function<T*()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    explicit GameObjectPool(Callbacks callbacks, ObjectPoolSettings settings = {})
        : pool_(MakeCallbacks(std::make_shared<Callbacks>(std::move(callbacks))), std::move(settings)) {}

    // An active item, or nullptr when a new one was needed and could not be made.
    T* Get() {
        try {
            return pool_.Get().item;
        } catch (const std::exception& error) {
            log::Logger::Exception(error, "Engine> Pool '" + pool_.Settings().name + "' making an item");
            return nullptr;
        }
    }

    void Release(T& item) { pool_.Release(Entry{&item, ObjectOf(item).Weak()}); }

    void Clear() { pool_.Clear(); }
    void Dispose() { pool_.Dispose(); }

    std::size_t CountAll() const { return pool_.CountAll(); }
    std::size_t CountActive() const { return pool_.CountActive(); }
    std::size_t CountInactive() const { return pool_.CountInactive(); }

private:
    struct Entry {
        T* item = nullptr;
        std::weak_ptr<GameObject> life;
        friend bool operator==(const Entry& a, const Entry& b) { return a.item == b.item; }
    };

    static GameObject& ObjectOf(T& item) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return item;
        } else {
            return item.Owner();
        }
    }

    static bool Alive(const Entry& entry) {
        const auto object = entry.life.lock();
        return object != nullptr && !object->IsDestroyed();
    }

    static typename ObjectPool<Entry>::Callbacks MakeCallbacks(const std::shared_ptr<Callbacks>& user) {
        typename ObjectPool<Entry>::Callbacks callbacks;
        callbacks.create = [user] {
            T* item = user->create ? user->create() : nullptr;
            if (item == nullptr) {
                throw std::runtime_error("the create function gave no item");
            }
            return Entry{item, ObjectOf(*item).Weak()};
        };
        callbacks.onGet = [user](Entry& entry) {
            ObjectOf(*entry.item).SetActive(true);
            if (user->onGet) {
                user->onGet(*entry.item);
            }
        };
        callbacks.onRelease = [user](Entry& entry) {
            if (!Alive(entry)) {
                return;
            }
            if (user->onRelease) {
                user->onRelease(*entry.item);
            }
            ObjectOf(*entry.item).SetActive(false);
        };
        callbacks.onDestroy = [user](Entry& entry) {
            if (!Alive(entry)) {
                return;
            }
            if (user->onDestroy) {
                user->onDestroy(*entry.item);
            }
            Destroy(ObjectOf(*entry.item));
        };
        callbacks.isAlive = [](const Entry& entry) { return Alive(entry); };
        return callbacks;
    }

    ObjectPool<Entry> pool_;
};

}  // namespace tobrins::platform::engine
