#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tobrins::common {

// A typed event that one service raises and others listen to. Listeners are bound to an object and
// a method (or to a free function), so a service can build the same listener again in its Dispose
// and remove the one it added in Initialize without keeping a handle.
//
// The listener list is replaced as a whole on every change and a dispatch walks the list it started
// with: a listener added or removed during a dispatch takes effect at the next dispatch. A listener
// removed during a dispatch is still called by that dispatch, so its object must outlive it.
template <typename... Args>
class Signal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four arguments");

public:
    class Listener {
    public:
        // An empty listener: adding or removing it changes nothing.
        Listener() = default;

        template <auto Method, typename Target>
        static Listener Of(Target* target) {
            if (target == nullptr) {
                return {};
            }
            return Listener(target, &CallMethod<Method, Target>, &Identity<Method>::tag);
        }

        template <auto Function>
        static Listener Of() {
            return Listener(nullptr, &CallFunction<Function>, &Identity<Function>::tag);
        }

        bool IsEmpty() const { return invoke_ == nullptr; }

        void operator()(const Args&... args) const { invoke_(target_, args...); }

        friend bool operator==(const Listener& left, const Listener& right) {
            return left.target_ == right.target_ && left.method_ == right.method_;
        }

    private:
        using Invoker = void (*)(const void*, const Args&...);

        // One distinct object per bound method: its address names the method, which a pointer to the
        // call thunk cannot do reliably once the linker folds identical functions.
        template <auto Method>
        struct Identity {
            static inline char tag = 0;
        };

        template <auto Method, typename Target>
        static void CallMethod(const void* target, const Args&... args) {
            (static_cast<Target*>(const_cast<void*>(target))->*Method)(args...);
        }

        template <auto Function>
        static void CallFunction(const void*, const Args&... args) {
            Function(args...);
        }

        Listener(const void* target, Invoker invoke, const char* method)
            : target_(target), invoke_(invoke), method_(method) {}

        const void* target_ = nullptr;
        Invoker invoke_ = nullptr;
        const char* method_ = nullptr;
    };

    Signal() = default;
    virtual ~Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Appends after the listeners already there; the same listener added twice runs twice.
    void AddListener(const Listener& listener) {
        if (listener.IsEmpty()) {
            return;
        }
        auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        next->push_back(listener);
        listeners_ = std::move(next);
    }

    // Removes the last-added occurrence; a listener that is not present changes nothing.
    void RemoveListener(const Listener& listener) {
        if (listener.IsEmpty() || !listeners_) {
            return;
        }
        for (std::size_t i = listeners_->size(); i-- > 0;) {
            if ((*listeners_)[i] == listener) {
                if (listeners_->size() == 1) {
                    listeners_.reset();
                    return;
                }
                auto next = std::make_shared<List>(*listeners_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                listeners_ = std::move(next);
                return;
            }
        }
    }

    // Calls every listener in the order of adding. A listener that throws stops the dispatch and the
    // exception reaches the caller.
    void Dispatch(const Args&... args) const {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot) {
            return;
        }
        for (const Listener& listener : *snapshot) {
            listener(args...);
        }
    }

    bool HasListener() const { return listeners_ != nullptr; }
    std::size_t ListenerCount() const { return listeners_ ? listeners_->size() : 0; }

private:
    using List = std::vector<Listener>;

    std::shared_ptr<const List> listeners_;
};

}  // namespace tobrins::common
