/*
 * Leads the player through the warnings to a quit or a resume. Init with the callbacks locks the
 * panel and starts a flow that shows the first warning that applies; each accepted press of quit
 * swaps it for the next, and the press after the last one confirms. An error in either flow
 * confirms too, so the player is not held in a locked panel.
 */
#include "game/hud/warning/warning_panel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/hud/warning/warning_element.h"

namespace Game {

void WarningPanel::Init() {
    AnimatedPanelController::Init();
    _resumeButton->onClick.Add(this, &WarningPanel::OnResumeButtonClicked);
    _quitButton->onClick.Add(this, &WarningPanel::OnQuitButtonClicked);
}

void WarningPanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    // An element left active by the last opening would otherwise stand over the first one of this
    // opening.
    for (const auto& element : _warningElements) {
        element->GetNode().SetActive(false);
    }
}

void WarningPanel::Init(std::string titleText, Callback onQuitCallback, Callback onResumeCallback) {
    _txtTitle->SetText(titleText);
    _OnQuitCallback = std::move(onQuitCallback);
    _OnResumeCallback = std::move(onResumeCallback);
    _canAdvanceToNextWarning = false;
    _currentWarningIndex = 0;
    Lock(true);
    // A flow left from an earlier opening must not go on to change the index and flag that were
    // just reset.
    _opening.Stop();
    _opening = StartFlow(OpenAsync());
}

Engine::Task<> WarningPanel::OpenAsync() {
    bool failed = false;
    try {
        const size_t first = FindWarningToShow(0);
        if (first == _warningElements.size()) {
            Confirm();
            co_return;
        }
        const Engine::Ref<WarningElement> element = _warningElements[first];
        _currentWarningIndex = first;
        co_await element->AppearStatic();
        _canAdvanceToNextWarning = true;
    } catch (...) {
        Engine::Log::Error("The warning could not be shown: {}", Engine::Log::Describe(std::current_exception()));
        failed = true;
    }
    // If the quit callback itself threw inside the try, this second call finds it already taken
    // out and only unlocks.
    if (failed) Confirm();
}

void WarningPanel::OnQuitButtonClicked() {
    if (!_canAdvanceToNextWarning) return;
    // Cleared before the flow starts, so further presses are ignored until the next warning has
    // played to its end.
    _canAdvanceToNextWarning = false;
    StartFlow(AdvanceAsync());
}

Engine::Task<> WarningPanel::AdvanceAsync() {
    bool failed = false;
    try {
        // Taken before the check below, which already moves the index on to the next warning.
        const Engine::Ref<WarningElement> current = _warningElements.at(_currentWarningIndex);
        if (!ExistsWarningLeftToShow()) {
            Confirm();
            co_return;
        }
        const Engine::Ref<WarningElement> next = _warningElements[_currentWarningIndex];
        co_await current->DisappearTween();
        co_await next->AppearTween();
        _canAdvanceToNextWarning = true;
    } catch (...) {
        Engine::Log::Error("The next warning could not be shown: {}", Engine::Log::Describe(std::current_exception()));
        failed = true;
    }
    if (failed) Confirm();
}

bool WarningPanel::HasWarningToShow() const {
    return FindWarningToShow(0) < _warningElements.size();
}

// Does more than answer: on true the index has moved to the warning found, on false it is
// unchanged.
bool WarningPanel::ExistsWarningLeftToShow() {
    const size_t next = FindWarningToShow(_currentWarningIndex + 1);
    if (next >= _warningElements.size()) return false;
    _currentWarningIndex = next;
    return true;
}

size_t WarningPanel::FindWarningToShow(size_t from) const {
    while (from < _warningElements.size() && !_warningElements[from]->CanShow()) {
        ++from;
    }
    // With an empty list and a start of 1 the loop does not run, and this gives 0, the size, which
    // callers read as none.
    return std::min(from, _warningElements.size());
}

void WarningPanel::Confirm() {
    Lock(false);
    // The callback may open this panel again, which stores a new one.
    if (Callback quit = std::exchange(_OnQuitCallback, {})) quit();
}

void WarningPanel::OnResumeButtonClicked() {
    _opening.Stop();
    _canAdvanceToNextWarning = false;
    Lock(false);
    if (_OnResumeCallback) {
        // Called through a copy, because the callback may open the panel again and replace the
        // member while it runs.
        Callback resume = _OnResumeCallback;
        resume();
    }
}

void WarningPanel::BtnBack_Pressed() {
    OnResumeButtonClicked();
}

}  // namespace Game
