// The helper library's time helpers are the framework's own: one clock, one set of formats.
#pragma once

#include "framework/data/time/time_helper.h"

namespace Halvern::Helpers {

namespace TimeHelper = Quendel::TimeHelper;

}  // namespace Halvern::Helpers
