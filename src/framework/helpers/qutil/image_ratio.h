// Thins the borders of sliced images that are drawn smaller than their sprite.
#pragma once

#include <span>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Quendel::QUtil {

// Any other kind of image is left alone.
void PerfectRatioImageByWidth(Engine::Ref<Engine::Image> image);
void PerfectRatioImageByHeight(Engine::Ref<Engine::Image> image);

// Every image on or below the nodes, inactive ones included.
void PerfectRatioImagesByWidth(std::span<Engine::Node* const> nodes);
void PerfectRatioImagesByHeight(std::span<Engine::Node* const> nodes);

}  // namespace Quendel::QUtil
