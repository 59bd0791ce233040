// An arranger that puts its active children in their places, at once or with an animation.
#pragma once

#include <functional>

namespace Quendel {

class IAligned {
public:
    virtual void Align() = 0;
    // `onFinish` may be empty. It is never called when a later animation takes over from this one.
    virtual void AlignByTweener(std::function<void()> onFinish) = 0;

protected:
    ~IAligned() = default;
};

}  // namespace Quendel
