#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/Transform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationToken.h"

namespace tobrins::platform::engine {

class CloneMap;
class GameObject;

// The per-frame callbacks a behaviour receives from the main loop.
enum class BehaviourCallback { Awake, Start, Update, LateUpdate, OnDestroy, OnEnable };

std::string_view ToString(BehaviourCallback callback);

// A type's readable (demangled) name, for log lines and error messages.
std::string TypeNameOf(const std::type_info& type);

// Logic attached to a scene object. The engine calls, in this order over the behaviour's life:
//   Awake      when it is added to an object that is active in the hierarchy, else when the
//              object first becomes active; held back while a tree is being built (AwakeDeferral);
//   Start      once, at the start of the first frame after Awake, before that frame's Update;
//   Update and LateUpdate once a frame while the object is active in the hierarchy;
//   OnEnable   each time a SetActive makes its object active in the hierarchy again after Awake
//              had run (the first activation is Awake's);
//   OnDestroy  once, when its object is destroyed, only if Awake ran.
// A behaviour added during a frame gets Start and its first Update the next frame. Once its
// object is destroyed (Destroy called), it gets no callback but OnDestroy.
// An exception thrown by a callback is logged with the object and callback and the frame goes on.
//
// Copies made by Instantiate: a behaviour opts in by overriding Clone, usually with its copy
// constructor, `return std::make_unique<MyView>(*this);` (the base part of a copy starts fresh:
// no owner, not awake). A behaviour that points at objects or behaviours of its own tree also
// overrides OnCloned to move those pointers onto the copy through the map. A behaviour that does
// not opt in is left out of copies, with an error line.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour& operator=(const Behaviour&) = delete;

    // A fresh copy of this behaviour's settings for a copied object, or nullptr when the
    // behaviour cannot be copied.
    virtual std::unique_ptr<Behaviour> Clone() const { return nullptr; }
    // Runs on the copy once the whole tree is copied, before any Awake of the copy.
    virtual void OnCloned(const CloneMap& map) { static_cast<void>(map); }

    // The object the behaviour belongs to; set before Awake, so not usable in a constructor.
    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    // The owner's destroy stream and subscriptions, so `AddTo(*this)` works inside a behaviour.
    reactive::Observable<reactive::Unit> OnDestroyAsObservable() const;
    reactive::CompositeDisposable& Disposables() const;
    // The owner's destroy token.
    task::CancellationToken GetCancellationTokenOnDestroy() const;

    bool IsAwake() const { return awake_; }
    bool IsStarted() const { return started_; }

    // The dynamic type's readable name, for log lines.
    std::string TypeName() const;

protected:
    Behaviour() = default;
    // For Clone: copies nothing of the base, as a copy belongs to no object yet.
    Behaviour(const Behaviour&) {}

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}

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
