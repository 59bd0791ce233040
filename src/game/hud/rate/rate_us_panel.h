// Asks the player for a rating of one to five stars. A rating above three marks the player as having rated, asks the
// store for its review dialog and thanks them; a lower one just closes, so that the question may come back.
#pragma once

#include <vector>

#include "game/kit/animated_panel_controller.h"

namespace Game {

class RateUsPanel final : public AnimatedPanelController {
public:
    struct StarGroup {
        int starsCount = 0;
        Engine::Ref<Engine::Node> enabledStarObject;
        Engine::Ref<Engine::Button> rateButton;
    };

    static RateUsPanel& Build(Engine::Node& root);

    void Back() override;
    // For a button of the scene that asks the store for a review.
    void OpenRating();
    void GoRatingAndroid() { OpenRating(); }

    int SelectedStarCount() const { return _selectedStarCount; }

private:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BeforeHiding() override;

    void LightStars(size_t lastLit);
    void OnSubmitButtonClicked();
    void OnClickOkButton() { Back(); }
    static Engine::Task<> RequestReview();

    Engine::Ref<Engine::Node> _beforeSubmitPanel;
    Engine::Ref<Engine::Node> _afterSubmitPanel;
    std::vector<StarGroup> starGroups;
    Engine::Ref<Engine::Button> _submitButton;
    Engine::Ref<Engine::Button> _okButton;
    int _selectedStarCount = 0;
    Engine::Flow _autoPlayClose;
};

}  // namespace Game
