// Introduces an event: its panels appear one after the other, and the prize is named.
#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "framework/ui/panel_controller.h"

namespace Engine {
class Label;
}

namespace Game {

class PopupIntroduction final : public Quendel::PanelController {
public:
    // The panels are the pages of the event's rules; each is a picture over its caption.
    struct Page {
        const char* picture;
        const char* caption;
    };

    static PopupIntroduction& Build(Engine::Node& root);
    // The same frame with other pages; the prefab is registered under `key`. Without `showPrize` the prize labels stay
    // hidden, for an event whose prize is not the one they name.
    static Engine::Prefab Variant(const std::string& key, std::string title, std::vector<Page> pages, bool showPrize);

    Engine::Ref<Engine::Label> m_txtGrandPrize;
    Engine::Ref<Engine::Label> m_txtWinYourShare;
    std::vector<Engine::Ref<Engine::Node>> m_introductions;

private:
    void OnEnable() override;
    Engine::Task<> Reveal();
};

}  // namespace Game
