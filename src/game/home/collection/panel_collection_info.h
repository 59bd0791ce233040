// The collection event's introduction: what to collect, the time left, the progress, the next and the final reward,
// and a button that goes straight to the next level.
#pragma once

#include "framework/ui/panel_controller.h"
#include "game/home/collection/panel_collection.h"

namespace Game {

class PanelCollectionInfo final : public Quendel::PanelController {
public:
    static PanelCollectionInfo& Build(Engine::Node& root);

    void Refresh();
    void BtnPlay_Pressed();
    void OnCollectionUpdated(const CollectionUpdatedEvent& event);

protected:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> IE_Countdown();

    CollectionSummary m_summary;
    Engine::Ref<Engine::Label> m_txtFinalCoinRw;
    Engine::Ref<Engine::Button> m_btnPlay;
};

}  // namespace Game
