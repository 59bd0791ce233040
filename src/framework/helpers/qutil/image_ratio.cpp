#include "framework/helpers/qutil/image_ratio.h"

#include "framework/common/debug.h"

namespace Quendel::QUtil {
namespace {

void FitAlong(int axis, Engine::Ref<Engine::Image> image) {
    if (!image || !image->GetSprite() || image->Type() != Engine::ImageType::Sliced) return;
    const float native = image->GetSprite().Size()[axis];
    const float drawn = image->GetNode().SizeDelta()[axis];
    image->SetPixelsPerUnitMultiplier(drawn > 0 && drawn < native ? native / drawn : 1);
    Debug::Log("Perfect ratio " + image->GetNode().Name());
}

void FitAllAlong(int axis, std::span<Engine::Node* const> nodes) {
    for (const Engine::Node* node : nodes) {
        for (Engine::Image* image : node->GetAllInChildren<Engine::Image>(Engine::Search::IncludeInactive)) {
            FitAlong(axis, image);
        }
    }
}

}  // namespace

void PerfectRatioImageByWidth(Engine::Ref<Engine::Image> image) {
    FitAlong(0, image);
}

void PerfectRatioImageByHeight(Engine::Ref<Engine::Image> image) {
    FitAlong(1, image);
}

void PerfectRatioImagesByWidth(std::span<Engine::Node* const> nodes) {
    FitAllAlong(0, nodes);
}

void PerfectRatioImagesByHeight(std::span<Engine::Node* const> nodes) {
    FitAllAlong(1, nodes);
}

}  // namespace Quendel::QUtil
