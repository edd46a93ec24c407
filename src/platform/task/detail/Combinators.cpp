#include "platform/task/detail/Combinators.h"

#include <stdexcept>
#include <utility>

namespace tobrins::platform::task::detail {
namespace {

// Watches the inputs of a combinator on behalf of its result. Owned by the result's state, so
// when nobody waits for the result any more the watch ends and the inputs forget it.
template <typename Result>
class Watch : public std::enable_shared_from_this<Watch<Result>> {
public:
    explicit Watch(const std::shared_ptr<State<Result>>& result) : result_(result.get()) {}
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() {
        for (auto& [input, id] : registrations_) {
            if (const auto alive = input.lock(); alive != nullptr && id != 0) {
                alive->RemoveContinuation(id);
            }
        }
    }

    template <typename OnInput>
    void Observe(const std::shared_ptr<StateBase>& input, OnInput onInput) {
        const std::weak_ptr<Watch> weak = this->shared_from_this();
        StateBase* const raw = input.get();
        registrations_.emplace_back(input, 0);
        const std::size_t slot = registrations_.size() - 1;
        const auto id = input->OnCompleted([weak, raw, slot, onInput] {
            if (const auto watch = weak.lock()) {
                watch->registrations_[slot].second = 0;
                onInput(*watch, *raw);
            }
        });
        registrations_[slot].second = id;
    }

    // Valid while the watch lives: the result's state owns it.
    State<Result>& ResultState() { return *result_; }

    std::size_t remaining = 0;

private:
    State<Result>* result_;
    std::vector<std::pair<std::weak_ptr<StateBase>, StateBase::ContinuationId>> registrations_;
};

}  // namespace

Task<> WhenAllCore(const StateList& states) {
    auto result = std::make_shared<State<void>>();
    auto watch = std::make_shared<Watch<void>>(result);
    result->Attach(watch);
    Task<> task = TaskAccess::FromState(result);
    // One more than the inputs, released after the loop, so inputs that already succeeded
    // cannot complete the result before every input is watched.
    watch->remaining = states.size() + 1;
    const auto arrive = [](Watch<void>& self, StateBase* input) {
        State<void>& waiting = self.ResultState();
        if (waiting.IsCompleted()) {
            return;
        }
        if (input != nullptr && input->Status() != TaskStatus::Succeeded) {
            input->MarkObserved();
            waiting.TrySetException(input->Exception());
        } else if (--self.remaining == 0) {
            waiting.TrySetResult();
        }
    };
    for (const auto& input : states) {
        if (result->IsCompleted()) {
            break;
        }
        if (input == nullptr) {
            arrive(*watch, nullptr);
        } else {
            watch->Observe(input, [arrive](Watch<void>& self, StateBase& done) { arrive(self, &done); });
        }
    }
    arrive(*watch, nullptr);
    return task;
}

Task<std::size_t> WhenAnyCore(const StateList& states) {
    if (states.empty()) {
        return Task<std::size_t>::FromException(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task")));
    }
    auto result = std::make_shared<State<std::size_t>>();
    auto watch = std::make_shared<Watch<std::size_t>>(result);
    result->Attach(watch);
    Task<std::size_t> task = TaskAccess::FromState(result);
    for (std::size_t index = 0; index < states.size() && !result->IsCompleted(); ++index) {
        if (states[index] == nullptr) {
            result->TrySetResult(index);
        } else {
            watch->Observe(states[index], [index](Watch<std::size_t>& self, StateBase&) {
                self.ResultState().TrySetResult(index);
            });
        }
    }
    return task;
}

}  // namespace tobrins::platform::task::detail
