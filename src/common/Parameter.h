#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// An observable value that remembers what it held before the last assignment. Every assignment is
// announced, also one that repeats the current value: the owners of a parameter (the player's
// resources) redraw and report on each write, and readers compare PreviousValue with Value
// themselves. The JSON record of a parameter holds "value" before "prevValue".
template <typename T>
class Parameter {
public:
    Parameter() : Parameter(T{}) {}

    // Nothing is announced: a fresh parameter has not been assigned yet.
    explicit Parameter(T startValue) : value_(std::move(startValue)), previousValue_{} {}

    virtual ~Parameter() = default;
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;
    // Moving hands the value, the callbacks and the subscribers to the new parameter (records are
    // built and returned by value when they are read); the moved-from one is left fresh and usable.
    Parameter(Parameter&& other)
        : value_(std::move(other.value_)),
          previousValue_(std::move(other.previousValue_)),
          change_(std::exchange(other.change_, std::make_shared<ChangeList>())),
          changeSubject_(std::exchange(other.changeSubject_, std::make_unique<Subject>())) {}
    Parameter& operator=(Parameter&&) = delete;

    virtual const T& Value() const { return value_; }

    // Records the old value, stores the new one, then calls the Change callbacks and publishes on
    // ChangeStream, in that order.
    void SetValue(T value) {
        previousValue_ = std::move(value_);
        value_ = std::move(value);
        if (const auto callbacks = change_->callbacks.load(); callbacks && !callbacks->empty()) {
            for (const Entry& entry : *callbacks) {
                entry.callback();
            }
        }
        changeSubject_->OnNext();
    }

    const T& PreviousValue() const { return previousValue_; }

    // Announces nothing: reading a saved record back assigns Value and then restores this.
    void SetPreviousValue(T value) { previousValue_ = std::move(value); }

    // Attaches a callback that runs after every assignment, before ChangeStream publishes. Disposing
    // the handle detaches it; attaching the same callback twice makes it run twice. The handle stays
    // harmless to dispose after the parameter is gone. An empty callback attaches nothing.
    platform::reactive::Disposable AddChange(std::function<void()> callback) {
        if (!callback) {
            return {};
        }
        const std::uint64_t id = change_->nextId.fetch_add(1);
        // A retried swap runs the edit again, so the callback is copied rather than moved in.
        change_->Update([&](List& list) { list.push_back(Entry{id, callback}); });
        return platform::reactive::Disposable::Create([weak = std::weak_ptr<ChangeList>(change_), id] {
            if (const auto change = weak.lock()) {
                change->Update(
                    [id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
            }
        });
    }

    platform::reactive::Observable<platform::reactive::Unit> ChangeStream() const {
        return changeSubject_->AsObservable();
    }

    virtual std::string ToString() const { return fmt::format("{} -> {}", previousValue_, Value()); }

    // Reading a record back assigns Value first, which announces it like any assignment, and then
    // restores the stored previous value over the one that assignment recorded.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Parameter>& type) {
        type.Name("Parameter")
            .Property(
                "Value", [](const Parameter& parameter) -> const T& { return parameter.Value(); },
                [](Parameter& parameter, T value) { parameter.SetValue(std::move(value)); })
            .Key("value")
            .Property(
                "PreviousValue",
                [](const Parameter& parameter) -> const T& { return parameter.PreviousValue(); },
                [](Parameter& parameter, T value) { parameter.SetPreviousValue(std::move(value)); })
            .Key("prevValue");
    }

private:
    using Subject = platform::reactive::Subject<platform::reactive::Unit>;

    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
    };
    using List = std::vector<Entry>;

    // Attaching and detaching may come from another thread than the one that assigns, so the list
    // is replaced as a whole with a compare-and-swap and an assignment walks the list it loaded.
    struct ChangeList {
        std::atomic<std::shared_ptr<const List>> callbacks{std::make_shared<const List>()};
        std::atomic<std::uint64_t> nextId{1};

        template <typename Edit>
        void Update(Edit&& edit) {
            std::shared_ptr<const List> current = callbacks.load();
            while (true) {
                auto next = std::make_shared<List>(current ? *current : List{});
                edit(*next);
                if (callbacks.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) {
                    return;
                }
            }
        }
    };

    T value_;
    T previousValue_;
    std::shared_ptr<ChangeList> change_ = std::make_shared<ChangeList>();
    std::unique_ptr<Subject> changeSubject_ = std::make_unique<Subject>();
};

}  // namespace tobrins::common
