#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "common/DisposableResult.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/task/Task.h"

namespace tobrins::common {

struct AsyncOperationHandleExtensions {
    // The short name of a type for messages: "TextAsset" rather than "tobrins::...::TextAsset".
    template <typename T>
    static std::string ShortTypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const auto template_start = name.find('<');
        const auto last_scope = name.rfind("::", template_start);
        return last_scope == std::string::npos ? name : name.substr(last_scope + 2);
    }

    // Waits for the load behind the handle and wraps it so that disposing releases the asset.
    // A failure of the load passes to the caller.
    template <typename T>
    static platform::task::Task<DisposableResult<T>> AsDisposableResult(
        platform::assets::AsyncOperationHandle<T> handle) {
        if (!handle.IsValid()) {
            throw std::invalid_argument(
                fmt::format("Invalid operation handle provided for type {}.", ShortTypeName<T>()));
        }
        co_await handle.Completion();
        co_return DisposableResult<T>(std::move(handle));
    }
};

}  // namespace tobrins::common
