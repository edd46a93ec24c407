#pragma once

#include <exception>
#include <map>
#include <string>
#include <utility>

namespace tobrins::common {

// Diagnostic entries that travel with an exception to its error report ("formula", "slotId",
// "context"...): each becomes a member of the report's reason. An exception type may derive from
// ExceptionData to carry them from where it is thrown; ExceptionExtensions::AddData attaches them
// to any caught exception.
class ExceptionData {
public:
    using Entries = std::map<std::string, std::string>;

    Entries& Data() noexcept { return data_; }
    const Entries& Data() const noexcept { return data_; }

protected:
    ExceptionData() = default;
    explicit ExceptionData(Entries data) : data_(std::move(data)) {}
    ExceptionData(const ExceptionData&) = default;
    ExceptionData& operator=(const ExceptionData&) = default;
    ~ExceptionData() = default;

private:
    Entries data_;
};

// Carries entries for an exception of a type that cannot: reports and rethrows see the wrapped
// exception's type and message, so attaching data changes nothing else about the error.
class ExceptionWithData : public std::exception, public ExceptionData {
public:
    ExceptionWithData(std::exception_ptr inner, std::string innerTypeName, std::string innerMessage,
                      Entries data = {})
        : ExceptionData(std::move(data)),
          inner_(std::move(inner)),
          innerTypeName_(std::move(innerTypeName)),
          innerMessage_(std::move(innerMessage)) {}

    const char* what() const noexcept override { return innerMessage_.c_str(); }

    const std::exception_ptr& Inner() const noexcept { return inner_; }
    const std::string& InnerTypeName() const noexcept { return innerTypeName_; }

private:
    std::exception_ptr inner_;
    std::string innerTypeName_;
    std::string innerMessage_;
};

}  // namespace tobrins::common
