// Lets a routine wait for a service's task without sharing its failure.
#pragma once

#include "engine/task/task.h"

namespace Quendel {

// Ends when the task does. A failure goes to the framework's log.
Engine::Task<> WaitForTaskStorage(Engine::Task<> task);

}  // namespace Quendel
