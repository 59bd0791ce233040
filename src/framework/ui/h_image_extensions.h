// Gives an image its sprite's proportions by changing one side. An absent image is logged.
#pragma once

#include "engine/ui/image.h"

namespace Quendel::HImageExtensions {

// The named side is the one that stays.
void SetNativeAspectRatioByHeight(Engine::Ref<Engine::Image> image);
void SetNativeAspectRatioByWidth(Engine::Ref<Engine::Image> image);

}  // namespace Quendel::HImageExtensions
