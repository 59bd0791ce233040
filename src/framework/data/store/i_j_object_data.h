// What the store asks of a saved record.
#pragma once

#include <string>

namespace Quendel {

class IJObjectData {
public:
    virtual ~IJObjectData() = default;

    virtual void Save(bool minimizeSize) = 0;
    virtual bool Load() = 0;
    virtual void Delete() = 0;
    virtual std::string ToJson(bool minimizeSize) const = 0;
};

}  // namespace Quendel
