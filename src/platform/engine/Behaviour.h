#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Transform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::engine {

class GameObject;

// The per-frame callbacks a behaviour receives from the main loop.
enum class BehaviourCallback { Awake, Start, Update, LateUpdate, OnDestroy };

std::string_view ToString(BehaviourCallback callback);

// Logic attached to a scene object. The engine calls, in this order over the behaviour's life:
//   Awake      when it is added to an object that is active in the hierarchy, else when the
//              object first becomes active;
//   Start      once, at the start of the first frame after Awake, before that frame's Update;
//   Update and LateUpdate once a frame while the object is active in the hierarchy;
//   OnDestroy  once, when its object is destroyed, only if Awake ran.
// A behaviour added during a frame gets Start and its first Update the next frame. Once its
// object is destroyed (Destroy called), it gets no callback but OnDestroy.
// An exception thrown by a callback is logged with the object and callback and the frame goes on.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // The object the behaviour belongs to; set before Awake, so not usable in a constructor.
    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    // The owner's destroy stream and subscriptions, so `AddTo(*this)` works inside a behaviour.
    reactive::Observable<reactive::Unit> OnDestroyAsObservable() const;
    reactive::CompositeDisposable& Disposables() const;

    bool IsAwake() const { return awake_; }
    bool IsStarted() const { return started_; }

    // The dynamic type's readable name, for log lines.
    std::string TypeName() const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class SceneManager;

    // Runs one callback; a throw is logged and swallowed so one behaviour cannot stop the others.
    void Invoke(BehaviourCallback callback);

    GameObject* owner_ = nullptr;
    bool awake_ = false;
    bool started_ = false;
};

}  // namespace tobrins::platform::engine
