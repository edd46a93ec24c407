/*
 * Runs a behaviour's callbacks behind one exception barrier and forwards its lifetime and
 * transform queries to the owning object. GameObject::Attach sets the owner, and everything here
 * that goes through it, including the error path of Invoke, dereferences it unchecked, so a
 * behaviour must be attached first.
 */
#include "platform/engine/Behaviour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

std::string_view ToString(BehaviourCallback callback) {
    switch (callback) {
        case BehaviourCallback::Awake:
            return "Awake";
        case BehaviourCallback::Start:
            return "Start";
        case BehaviourCallback::Update:
            return "Update";
        case BehaviourCallback::LateUpdate:
            return "LateUpdate";
        case BehaviourCallback::OnDestroy:
            return "OnDestroy";
        case BehaviourCallback::OnEnable:
            return "OnEnable";
    }
    return "Unknown";
}

Transform& Behaviour::GetTransform() const {
    return owner_->GetTransform();
}

reactive::Observable<reactive::Unit> Behaviour::OnDestroyAsObservable() const {
    return owner_->OnDestroyAsObservable();
}

reactive::CompositeDisposable& Behaviour::Disposables() const {
    return owner_->Disposables();
}

std::string Behaviour::TypeName() const {
    // Dereferencing a polymorphic object makes typeid yield the most derived type, so log lines
    // name the concrete behaviour.
    return TypeNameOf(typeid(*this));
}

task::CancellationToken Behaviour::GetCancellationTokenOnDestroy() const {
    return owner_->GetCancellationTokenOnDestroy();
}

std::string TypeNameOf(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // With no buffer passed in, __cxa_demangle allocates the result with malloc, hence std::free
    // as the deleter. On failure it returns null and the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

void Behaviour::Invoke(BehaviourCallback callback) {
    try {
        switch (callback) {
            case BehaviourCallback::Awake:
                // Set before the call, so an Awake that throws still counts as done, and one that
                // re-enters the activation code is not run a second time.
                awake_ = true;
                Awake();
                break;
            case BehaviourCallback::Start:
                started_ = true;
                Start();
                break;
            case BehaviourCallback::Update:
                Update();
                break;
            case BehaviourCallback::LateUpdate:
                LateUpdate();
                break;
            case BehaviourCallback::OnDestroy:
                OnDestroy();
                break;
            case BehaviourCallback::OnEnable:
                OnEnable();
                break;
        }
    } catch (...) {
        // The exception is only current inside this handler, so it is captured here and passed on
        // with the callback, object and scene names.
        log::Logger::Exception(std::current_exception(),
                               fmt::format("{}.{} of object '{}' in scene '{}'", TypeName(),
                                           ToString(callback), owner_->Name(), owner_->GetScene().Name()));
    }
}

}  // namespace tobrins::platform::engine
