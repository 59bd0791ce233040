// Marks an enumeration field as a set of flags for tools that edit it. It has no effect at run time.
#pragma once

namespace Dravik {

struct EnumFlagsAttribute {};

}  // namespace Dravik
