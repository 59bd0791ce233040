// Small checks that the SDK debugger lists, each as its name and whether it passes.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

#include "engine/core/type_name.h"
#include "sdk/core/locator/service_locator.h"

namespace Nobrin {

enum class EValidatorLevel : int32_t { None, Warning, Error };
BOOST_DESCRIBE_ENUM(EValidatorLevel, None, Warning, Error)

class IValidator {
public:
    virtual ~IValidator() = default;

    virtual EValidatorLevel Level() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsValid() const = 0;
};

template <class T>
class IValidatorT : public IValidator {
public:
    std::string Name() const override { return Engine::ShortTypeName<T>(); }
};

// Passes while a service of type T is registered globally.
template <class T>
class IValidatorService : public IValidatorT<T> {
public:
    bool IsValid() const override { return ServiceLocator::Global()->template TryGet<T>() != nullptr; }
};

}  // namespace Nobrin
