/*
 * Turns a caught exception into an error report and lets callers attach diagnostic entries to it.
 * The helpers learn an exception's type and entries by rethrowing it and catching it again.
 * AddData stores entries, GetExceptionInfo renders them with the type and message as JSON, and
 * LogTobrinsException hands that text to the installed reporter, or to the log when there is none
 * or it fails.
 */
#include "common/ExceptionExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/ExceptionData.h"
#include "common/JsonTextExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::common {
namespace {

using platform::log::Logger;

// Turns "St13runtime_error" into "std::runtime_error", or returns the raw name when that fails.
// The runtime allocates the result with malloc, hence std::free as the deleter.
std::string Demangle(const char* name) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

struct Description {
    std::string typeName;
    std::string message;
};

Description Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const ExceptionWithData& wrapper) {
        // This handler must come before the one for std::exception, the wrapper's base; otherwise
        // reports would name the wrapper's type instead of the inner one.
        return {wrapper.InnerTypeName(), wrapper.what()};
    } catch (const std::exception& error) {
        // typeid on a reference to a polymorphic type gives the dynamic type, so a derived
        // exception is reported under its own name.
        return {Demangle(typeid(error).name()), error.what()};
    } catch (...) {
        // Anything can be thrown; the runtime still knows its type.
        const std::type_info* type = abi::__cxa_current_exception_type();
        // A thrown int, for example, is described as "int" with an empty message.
        return {type != nullptr ? Demangle(type->name()) : std::string("unknown exception"), std::string()};
    }
}

// The entries the exception carries itself, or nullptr when it carries none. The exception
// object lives as long as the exception_ptr, so the pointer stays good while the caller holds it.
ExceptionData::Entries* CarriedData(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (ExceptionData& data) {
        // Caught by non-const reference, so callers edit the entries inside the exception object
        // itself.
        return &data.Data();
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

void ExceptionExtensions::LogTobrinsException(std::exception_ptr exception) {
    if (!exception) {
        LogTobrinsException(exception, {});
        return;
    }
    const Description description = Describe(exception);
    // The group becomes, for example, "std::runtime_error: disk full", so differing messages form
    // separate groups.
    LogTobrinsException(exception, description.typeName + ": " + description.message);
}

// Lets no exception out, so it can be called from any catch block.
void ExceptionExtensions::LogTobrinsException(std::exception_ptr exception, std::string_view group) {
    try {
        if (!exception) {
            Logger::Error("Log exception error. Null exception provided");
            return;
        }
        ErrorData error;
        error.Group = std::string(group);
        error.Reason = GetExceptionInfo(exception);
        // C++ exceptions carry no trace of where they were thrown; the group and the reason's
        // entries say where instead.
        ErrorReporter* reporter = ErrorReporter::Current();
        if (reporter == nullptr) {
            Logger::Exception(exception, fmt::format("{}\n{}", error.Group, error.Reason));
            return;
        }
        try {
            reporter->ReportError(error);
        } catch (...) {
            // A failing back end must not turn the caller's handled failure into a new one.
            Logger::Exception(exception, fmt::format("{}\n{}", error.Group, error.Reason));
            Logger::Exception(std::current_exception(), "ExceptionExtensions> The error report failed");
        }
    } catch (...) {
        // Out of memory while reporting: nothing sensible is left to do.
    }
}

std::string ExceptionExtensions::GetExceptionInfo(std::exception_ptr exception) {
    try {
        if (!exception) {
            return "[Getting exception info failed: no exception]";
        }
        const Description description = Describe(exception);
        ExceptionData::Entries ownData;
        ExceptionData::Entries* data = CarriedData(exception);
        if (data == nullptr) {
            // An exception without entries gets a local map and stays unchanged. One that carries
            // entries has the two written into its own map, replacing earlier values under those
            // keys.
            data = &ownData;
        }
        (*data)["ExceptionType"] = description.typeName;
        (*data)["ExceptionMessage"] = description.message;
        return JsonTextExtensions::ToReadableJson(*data, platform::json::Formatting::Indented);
    } catch (const std::exception& failure) {
        return std::string("[Getting exception info failed: ") + failure.what() + "]";
    } catch (...) {
        return "[Getting exception info failed: unknown exception]";
    }
}

std::exception_ptr ExceptionExtensions::AddData(std::exception_ptr exception, std::string key,
                                                std::string value) {
    if (!exception) {
        return exception;
    }
    if (ExceptionData::Entries* data = CarriedData(exception)) {
        // A repeated key takes the newer value.
        data->insert_or_assign(std::move(key), std::move(value));
        return exception;
    }
    Description description = Describe(exception);
    ExceptionData::Entries entries;
    entries.emplace(std::move(key), std::move(value));
    // Callers must go on with the returned pointer, as the original does not hold the entry. A
    // second AddData on the wrapper finds its entries above and adds to them, so wrappers do not
    // nest.
    return std::make_exception_ptr(ExceptionWithData(exception, std::move(description.typeName),
                                                     std::move(description.message), std::move(entries)));
}

// A null exception gives an empty name; a wrapped one gives the inner type's name.
std::string ExceptionExtensions::TypeName(std::exception_ptr exception) {
    return exception ? Describe(exception).typeName : std::string();
}

}  // namespace tobrins::common
