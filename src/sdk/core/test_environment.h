// Tells whether the game runs in a test environment: never, unless a registered service says so.
#pragma once

#include "sdk/core/locator/global_service.h"

namespace Nobrin {

class ITestEnvironment : public IGlobalService<ITestEnvironment> {
public:
    virtual bool IsTestEnvironment() const = 0;
};

namespace TestEnvironment {

inline bool IsTestEnvironment() {
    return ITestEnvironment::Exist() && ITestEnvironment::Global()->IsTestEnvironment();
}

}  // namespace TestEnvironment
}  // namespace Nobrin
