// Fits its node to the screen's safe area, edge by edge, whenever a RuntimeSafeAreaUpdater beside it says so.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Quendel {

class ISafeAreaUpdatable {
public:
    virtual void ResetRect() = 0;
    virtual void UpdateRect() = 0;

protected:
    ~ISafeAreaUpdatable() = default;
};

class SafeAreaBase : public Engine::Component, public ISafeAreaUpdatable {
public:
    // To an empty rectangle at the parent's centre.
    void ResetRect() override;
    void UpdateRect() override;
    virtual void UpdateRect(Engine::Rect safeArea, int width, int height) = 0;

protected:
    void OnStart() override { UpdateRect(); }
};

class SafeAreaComponent : public SafeAreaBase {
public:
    enum EPadding : int32_t { Top = 1, Bottom = 2, Left = 4, Right = 8 };

    // The edges that follow the safe area; the others stay on the parent's.
    int32_t Padding = -1;

    // Fills the parent.
    void ResetRect() override;
    using SafeAreaBase::UpdateRect;
    void UpdateRect(Engine::Rect safeArea, int width, int height) override;
    void BannerHeightOnOnValueChanged(float /*height*/) { UpdateRect(); }

protected:
    void OnStart() override {}
};

}  // namespace Quendel
