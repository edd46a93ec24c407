/*
 * Collects what a type declares about its migration and turns it into a MigrationTypeInfo.
 * MigrationTypeInfo::Of is the way in: on first use for a type it runs BuildMigrationTypeInfo,
 * which fills a builder through the type's DescribeMigration, if there is one, and hands the built
 * description to Keep. Describing a type also calls Of for its bases, parameter and return types,
 * custom migrator and first template argument, so those descriptions are built first. Declared
 * functions are stored behind a uniform std::any call, which leaves wrong signatures to be found
 * at run time.
 */
#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/reflect/detail/TypeTraits.h"
#include "userdata/IMigratable.h"
#include "userdata/MigrationTypeInfo.h"

namespace tobrins::userdata {

// Declares what the migration library needs to know of T, inside T's DescribeMigration:
//
//     static void DescribeMigration(MigrationTypeBuilder<Record>& type) {
//         type.FullName("tobrins.userdata.Record")
//             .Method("Migrate_1", &Record::Migrate_1)
//             .With(CustomMigratorAttribute::Of<RecordSteps>());
//     }
//
// where a step reads `static platform::json::Value Migrate_1(platform::json::Value data,
// const platform::json::JsonSettings& serializer)`. A function of any other signature may be
// declared too; the step check then explains what is wrong with it.
template <typename T>
class MigrationTypeBuilder {
public:
    MigrationTypeBuilder() = default;
    MigrationTypeBuilder(std::string fullName, std::string assemblyName)
        : type_{std::move(fullName), std::move(assemblyName)} {}

    MigrationTypeBuilder& FullName(std::string name) {
        type_.FullName = std::move(name);
        return *this;
    }

    MigrationTypeBuilder& AssemblyName(std::string name) {
        type_.AssemblyName = std::move(name);
        return *this;
    }

    // A base class of T that T can stand in for where a step's signature names the base.
    template <typename B>
    MigrationTypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base class");
        // Keep holds descriptions for the life of the process, so the plain pointer stays valid.
        bases_.push_back(&MigrationTypeInfo::Of<B>());
        return *this;
    }

    // References and const are dropped from the recorded types, so a parameter written as Value,
    // Value& or const Value& looks the same to the step check. The real signature lives on in the
    // captured function pointer, which Call uses.
    template <typename R, typename... P>
    MigrationTypeBuilder& Method(std::string name, R (*function)(P...)) {
        DeclaredMethod method;
        method.Name = std::move(name);
        (method.ParameterTypes.push_back(MigrationTypeInfo::Of<std::remove_cvref_t<P>>().Type()), ...);
        method.ReturnType = MigrationTypeInfo::Of<std::remove_cvref_t<R>>().Type();
        method.Invoke = [function](std::any data,
                                   const platform::json::JsonSettings& serializer) -> std::any {
            return Call(function, data, serializer);
        };
        methods_.push_back(std::move(method));
        return *this;
    }

    // Holds at most one migrator type. A throw from here leaves through Of, whose static then
    // stays uninitialised, so the next request for the type builds it again.
    MigrationTypeBuilder& With(CustomMigratorAttribute attribute) {
        if (customMigrator_) {
            throw std::logic_error("CustomMigratorAttribute is given twice for " + type_.FullName);
        }
        if (attribute.MigratorType == nullptr) {
            throw std::logic_error("CustomMigratorAttribute without a type for " + type_.FullName);
        }
        customMigrator_ = attribute;
        return *this;
    }

    // Moves the methods and bases out of the builder, so it is meant to be called once, after
    // everything is declared.
    std::unique_ptr<MigrationTypeInfo> Build() {
        for (DeclaredMethod& method : methods_) {
            // Set here rather than in Method, because FullName or AssemblyName may be called after
            // Method in the chain and would leave an outdated name in the step.
            method.DeclaringType = type_;
        }
        MigrationTypeInfo::Declaration declaration{
            type_,
            platform::reflect::TypeIdOf<T>(),
            std::is_base_of_v<IMigratable, T>,
            std::move(methods_),
            customMigrator_,
            std::move(bases_),
            FirstGenericArgument(),
            ReadAndWriteBack(),
        };
        return std::make_unique<MigrationTypeInfo>(std::move(declaration));
    }

private:
    template <typename V>
    struct TemplateArguments {
        using First = void;
    };
    // Matches templates whose parameters are all types: a vector of int gives int. A template with
    // a value parameter, such as std::array, falls back to void above and so to a null first
    // argument.
    template <template <typename...> class C, typename A, typename... Rest>
    struct TemplateArguments<C<A, Rest...>> {
        using First = A;
    };

    static const MigrationTypeInfo* FirstGenericArgument() {
        using First = typename TemplateArguments<T>::First;
        if constexpr (std::is_void_v<First>) {
            return nullptr;
        } else {
            return &MigrationTypeInfo::Of<std::remove_cvref_t<First>>();
        }
    }

    // Gives an empty function for a type that is not described, cannot be default-constructed or
    // is abstract. CanReadJson tests for just that emptiness, and the branch keeps FromDom from
    // being instantiated for such types.
    static auto ReadAndWriteBack() {
        using Function = std::function<platform::json::Value(const platform::json::Value&,
                                                             const platform::json::JsonSettings&)>;
        if constexpr (platform::reflect::detail::DescribedClass<T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            return Function([](const platform::json::Value& data,
                               const platform::json::JsonSettings& settings) {
                std::optional<T> value = platform::json::FromDom<T>(data, settings);
                return value ? platform::json::ToDom(*value, settings) : platform::json::Value::MakeObject();
            });
        } else {
            return Function();
        }
    }

    // From is the parameter type that was expected, and the argument is the type actually
    // supplied. The message names them the other way round from what the template parameter
    // suggests: supplied first, expected second.
    template <typename From>
    [[noreturn]] static void CannotConvert(const std::type_info& from) {
        throw std::invalid_argument("Object of type '" + MigrationTypeInfo::DefaultFullName(from) +
                                    "' cannot be converted to type '" +
                                    MigrationTypeInfo::Of<std::remove_cvref_t<From>>().FullName() + "'.");
    }

    // Calls a declared function the way a step is called, refusing arguments its parameters cannot
    // take as a call by reflection would.
    template <typename R, typename... P>
    static std::any Call(R (*function)(P...), std::any& data,
                         const platform::json::JsonSettings& serializer) {
        // Settled at compile time so that a function with any number of parameters can still be
        // declared; the calls below are not instantiated for it, and the mismatch surfaces when
        // the step is invoked.
        if constexpr (sizeof...(P) != 2) {
            throw std::invalid_argument("Parameter count mismatch.");
        } else {
            using First = std::tuple_element_t<0, std::tuple<P...>>;
            using Second = std::tuple_element_t<1, std::tuple<P...>>;
            using FirstValue = std::remove_cvref_t<First>;
            using SecondValue = std::remove_cvref_t<Second>;
            if constexpr (!std::is_same_v<SecondValue, platform::json::JsonSettings>) {
                CannotConvert<Second>(typeid(platform::json::JsonSettings));
            } else {
                // any_cast needs the exact stored type. A value of a derived class is refused for
                // a base parameter, even where Base() makes the two assignable for the step check.
                FirstValue* value = std::any_cast<FirstValue>(&data);
                if (value == nullptr) {
                    // An empty any, which stands for null, has no type of its own and is reported
                    // as void.
                    CannotConvert<First>(data.has_value() ? data.type() : typeid(void));
                }
                // A copy, so a function taking the settings by non-const reference or by rvalue
                // cannot change the caller's object.
                SecondValue settings = serializer;
                if constexpr (std::is_void_v<R>) {
                    function(std::forward<First>(*value), std::forward<Second>(settings));
                    return {};
                } else {
                    // Forwarding follows the declared parameter: one taken by value is moved out
                    // of data, while one taken by reference works directly on the value inside it.
                    // Either way data must not be relied on after the call.
                    return std::any(function(std::forward<First>(*value), std::forward<Second>(settings)));
                }
            }
        }
    }

    SimpleType type_;
    std::vector<DeclaredMethod> methods_;
    std::optional<CustomMigratorAttribute> customMigrator_;
    std::vector<const MigrationTypeInfo*> bases_;
};

namespace detail {

template <typename T>
concept HasStaticDescribeMigration = requires(MigrationTypeBuilder<T>& builder) {
    T::DescribeMigration(builder);
};

template <typename T>
concept HasFreeDescribeMigration = requires(MigrationTypeBuilder<T>& builder) {
    DescribeMigration(builder);
};

// The two JSON types get fixed names and ignore any DescribeMigration. Other types start from
// their C++ name and the assembly "tobrins", which a description may override; a static
// DescribeMigration wins over a free one.
template <typename T>
std::unique_ptr<MigrationTypeInfo> BuildMigrationTypeInfo() {
    if constexpr (std::is_same_v<T, platform::json::Value>) {
        return MigrationTypeBuilder<T>("tobrins.platform.json.Value", "tobrins_platform_json").Build();
    } else if constexpr (std::is_same_v<T, platform::json::JsonSettings>) {
        return MigrationTypeBuilder<T>("tobrins.platform.json.JsonSettings", "tobrins_platform_json").Build();
    } else {
        MigrationTypeBuilder<T> builder(MigrationTypeInfo::DefaultFullName(typeid(T)), "tobrins");
        if constexpr (HasStaticDescribeMigration<T>) {
            T::DescribeMigration(builder);
        } else if constexpr (HasFreeDescribeMigration<T>) {
            DescribeMigration(builder);
        }
        return builder.Build();
    }
}

}  // namespace detail

// The static is initialised once per type, even with several threads asking. A description that
// reaches its own type again, directly or through another type's description, would re-enter this
// initialisation, which is undefined behaviour.
template <typename T>
const MigrationTypeInfo& MigrationTypeInfo::Of() {
    // Without this, Record and const Record would each get a static and a description of their
    // own.
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "describe the plain type");
    static const MigrationTypeInfo& info = Keep(detail::BuildMigrationTypeInfo<T>());
    return info;
}

template <typename M>
CustomMigratorAttribute CustomMigratorAttribute::Of() {
    return CustomMigratorAttribute{&MigrationTypeInfo::Of<M>()};
}

}  // namespace tobrins::userdata
