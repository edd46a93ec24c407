#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "common/ToText.h"
#include "platform/device/RandomSource.h"

namespace tobrins::common {

// The elements of a sequence in a random order, drawn as they are walked (a lazy Fisher-Yates):
// each walk copies the elements afresh and draws again from the same generator, so two walks
// give two orders. The elements are taken when the sequence is made.
template <typename T>
class ShuffledSequence {
    struct Walk {
        std::vector<T> buffer;
        std::size_t i = 0;
        std::size_t j = 0;
        platform::device::RandomSource* random = nullptr;

        bool Done() const { return i >= buffer.size(); }
        void Draw() {
            if (!Done()) {
                j = static_cast<std::size_t>(
                    random->NextInt(static_cast<std::int32_t>(i), static_cast<std::int32_t>(buffer.size())));
            }
        }
    };

public:
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<Walk> walk) : walk_(std::move(walk)) {}

        const T& operator*() const { return walk_->buffer[walk_->j]; }
        Iterator& operator++() {
            // The yielded element's slot takes the one at the front, which leaves the pool.
            walk_->buffer[walk_->j] = walk_->buffer[walk_->i];
            ++walk_->i;
            walk_->Draw();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.AtEnd() == b.AtEnd() && (a.AtEnd() || a.walk_ == b.walk_);
        }

    private:
        bool AtEnd() const { return !walk_ || walk_->Done(); }

        std::shared_ptr<Walk> walk_;
    };

    ShuffledSequence(std::vector<T> source, std::shared_ptr<platform::device::RandomSource> random)
        : source_(std::move(source)), random_(std::move(random)) {}

    Iterator begin() const {
        auto walk = std::make_shared<Walk>();
        walk->buffer = source_;
        walk->random = random_.get();
        walk->Draw();
        return Iterator(std::move(walk));
    }
    Iterator end() const { return Iterator(); }

private:
    std::vector<T> source_;
    std::shared_ptr<platform::device::RandomSource> random_;
};

struct IEnumerableExtensions {
    // "[a, b, c]"; "[]" for an empty sequence.
    template <std::ranges::input_range Sequence>
    static std::string JoinWithComma(const Sequence& sequence) {
        return "[" + Join(sequence, [](const auto& item) -> decltype(auto) { return item; }) + "]";
    }
    template <std::ranges::input_range Sequence, typename Selector>
    static std::string JoinWithComma(const Sequence& sequence, Selector selector) {
        return "[" + Join(sequence, selector) + "]";
    }

    // A new generator seeded from the operating system.
    template <std::ranges::input_range Sequence>
    static ShuffledSequence<std::ranges::range_value_t<Sequence>> Shuffle(const Sequence& sequence) {
        return {Copy(sequence), std::make_shared<platform::device::RandomSource>()};
    }
    // Draws from the given generator, which the caller keeps alive while the result is walked.
    template <std::ranges::input_range Sequence>
    static ShuffledSequence<std::ranges::range_value_t<Sequence>> Shuffle(
        const Sequence& sequence, platform::device::RandomSource& random) {
        // Not owned: the empty deleter leaves the caller's generator alone.
        return {Copy(sequence), std::shared_ptr<platform::device::RandomSource>(&random, [](auto*) {})};
    }

    // An array of one rather than std::ranges::single_view, which Clang 14 cannot compile with the
    // GCC 12 standard library.
    template <typename T>
    static std::array<T, 1> SingleItemAsEnumerable(T item) {
        return {std::move(item)};
    }

    // The items as text joined by ", ", without brackets.
    template <std::ranges::input_range Sequence, typename Selector>
    static std::string Join(const Sequence& sequence, Selector selector) {
        std::string text;
        bool first = true;
        for (const auto& item : sequence) {
            if (!first) {
                text += ", ";
            }
            first = false;
            text += ToText(selector(item));
        }
        return text;
    }

private:
    template <typename Sequence>
    static std::vector<std::ranges::range_value_t<Sequence>> Copy(const Sequence& sequence) {
        return {std::ranges::begin(sequence), std::ranges::end(sequence)};
    }
};

}  // namespace tobrins::common
