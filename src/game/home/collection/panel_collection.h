// The collection event's panel: this week's item with its progress and next reward, the time left, and the list of
// every milestone with its reward.
#pragma once

#include <vector>

#include "framework/ui/panel_controller.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Quendel {
class ProgressBar;
}

namespace Game {

class CollectionItemView;
struct CollectionUpdatedEvent;

// The parts that the collection's panels share: the item, the bar and the next reward.
struct CollectionSummary {
    Engine::Ref<Engine::Label> txtDuration;
    Engine::Ref<Engine::Image> imgArchivedItem;
    Engine::Ref<Quendel::ProgressBar> progress;
    Engine::Ref<Engine::Image> imgFutureRw;
    Engine::Ref<Engine::Label> txtFutureRw;

    void Refresh() const;
    static CollectionSummary Build(Engine::Node& parent);
};

class PanelCollection final : public Quendel::PanelController {
public:
    static PanelCollection& Build(Engine::Node& root);

    void Refresh();
    void BtnInfo_Pressed();
    void OnCollectionUpdated(const CollectionUpdatedEvent& event);

    const std::vector<Engine::Ref<CollectionItemView>>& Rows() const { return m_archiveItemViews; }

protected:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BeforeHiding() override;

private:
    void OnUpdate() override;
    Engine::Task<> IE_Countdown();

    Engine::Ref<Engine::Button> m_btnInfo;
    CollectionSummary m_summary;
    std::vector<Engine::Ref<CollectionItemView>> m_archiveItemViews;
    Engine::Ref<Engine::Node> m_scrollRectMask;
};

}  // namespace Game
