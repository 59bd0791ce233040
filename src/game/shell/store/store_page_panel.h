// The local store page's two screens: the store's review dialog, and a notice in place of the game's page in the store.
// Both say plainly that nothing is sent, and the review answers exactly once, however the player leaves it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "framework/ui/panel_controller.h"

namespace Game {

class StorePagePanel final : public Quendel::PanelController {
public:
    static StorePagePanel& Build(Engine::Node& root);

    // Call before showing. A dialog still open is answered first.
    void AskForReview(std::function<void()> closed);
    void ShowStorePage(const std::string& url);
    // How many stars are lit; a rating is never sent anywhere.
    int Stars() const { return _stars; }

    void Back() override;

private:
    // The panel is created before its widgets exist, so the layout calls this last.
    void Connect();
    void ShowReview(bool isReview);
    void LightStars(int count);
    void OnSubmit();
    void Reply();

    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::Label> _message;
    Engine::Ref<Engine::Label> _link;
    Engine::Ref<Engine::Node> _starRow;
    std::vector<Engine::Ref<Engine::Node>> _litStars;
    std::vector<Engine::Ref<Engine::Button>> _starButtons;
    Engine::Ref<Engine::Node> _reviewChoices;
    Engine::Ref<Engine::Button> _submitButton;
    Engine::Ref<Engine::Button> _laterButton;
    Engine::Ref<Engine::Button> _okButton;
    std::function<void()> _closed;
    int _stars = 0;
};

}  // namespace Game
