// A one-line message that shows itself for a moment and then hands itself back.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Game {

enum class ToastVisualType : int32_t { Text = 1, QuestComplete = 2 };

struct QuestToastData {
    Engine::Sprite questIconSprite;
    int64_t requiredValue = 0;
};

class Toast : public Engine::Component {
public:
    using EndAction = std::function<void(Toast&)>;

    static Toast& Build(Engine::Node& root);

    ToastVisualType VisualType() const { return _visualType; }

    // Shows the toast at `position`, as its last child.
    virtual void Init(std::string_view toastContent, ToastVisualType toastVisualType, Engine::Node& position,
                      EndAction endToastAction);
    virtual void Init(std::string_view toastContent, ToastVisualType toastVisualType,
                      const QuestToastData& questToastData, Engine::Node& position, EndAction endToastAction);
    void Finishing();

protected:
    // Builds the plate, the message and the animation; returns the row that holds the message.
    Engine::Node& BuildPlate();

private:
    Engine::Ref<Engine::Label> _displayText;
    ToastVisualType _visualType = ToastVisualType::Text;
    EndAction EndToast;
};

// A toast with a quest's icon and its finished goal.
class ToastQuestCompleted : public Toast {
public:
    static ToastQuestCompleted& Build(Engine::Node& root);

    using Toast::Init;
    void Init(std::string_view toastContent, ToastVisualType toastVisualType, const QuestToastData& questToastData,
              Engine::Node& position, EndAction endToastAction) override;

private:
    Engine::Ref<Engine::Image> _questIconImage;
    Engine::Ref<Engine::Label> _progressText;
};

}  // namespace Game
