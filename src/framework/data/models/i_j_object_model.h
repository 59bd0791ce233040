// A handler that owns its record.
#pragma once

#include "framework/data/models/i_j_object_handler.h"

namespace Quendel {

class JObjectData;

class IJObjectModel : public IJObjectHandler {
public:
    virtual JObjectData& Data() const = 0;
};

}  // namespace Quendel
