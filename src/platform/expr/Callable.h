#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/expr/ExprType.h"
#include "platform/expr/Node.h"

namespace tobrins::platform::expr {

// One function a formula can call: a registered free function, a function of a referenced type
// or of Math. Made from a C++ callable by MakeCallable (detail/TypedCallable.h).
class Callable {
public:
    Callable(std::string name, std::vector<ExprType> parameters, ExprType result, bool pure)
        : name_(std::move(name)), parameters_(std::move(parameters)), result_(result), pure_(pure) {}
    virtual ~Callable() = default;
    Callable(const Callable&) = delete;
    Callable& operator=(const Callable&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<ExprType>& Parameters() const { return parameters_; }
    const ExprType& Result() const { return result_; }
    // Depends on its arguments only and cannot fail on constants worth keeping: a call with
    // constant arguments may be computed once, when the formula compiles.
    bool Pure() const { return pure_; }

    // The call node over `arguments`, already converted to Parameters().
    virtual std::unique_ptr<Node> Bind(std::vector<std::unique_ptr<Node>> arguments,
                                       std::size_t position) const = 0;

private:
    std::string name_;
    std::vector<ExprType> parameters_;
    ExprType result_;
    bool pure_;
};

}  // namespace tobrins::platform::expr
