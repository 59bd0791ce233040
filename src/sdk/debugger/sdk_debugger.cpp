#include "sdk/debugger/sdk_debugger.h"

#include <memory>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/debug/debug_console.h"
#include "sdk/debugger/ad_service_debugger.h"
#include "sdk/debugger/ad_validators.h"

namespace Nobrin::SdkDebugger {

namespace {

constexpr const char* kTitle = "CanvasSdkDebugger";

// Every check and every panel of the SDK, in the order they are shown.
std::vector<std::unique_ptr<IValidator>> CreateValidators() {
    std::vector<std::unique_ptr<IValidator>> validators;
    validators.push_back(std::make_unique<AdmobBiddingIdsProviderValidator>());
    validators.push_back(std::make_unique<NobrinSettingValidator>());
    validators.push_back(std::make_unique<AdServiceValidator>());
    validators.push_back(std::make_unique<RemoveAdsStatusValidator>());
    validators.push_back(std::make_unique<AdInterstitialLoadPermissionValidator>());
    validators.push_back(std::make_unique<AdRewardedLoadPermissionValidator>());
    validators.push_back(std::make_unique<FirebaseTrackingValidator>());
    validators.push_back(std::make_unique<RemoteConfigValidator>());
    return validators;
}

std::vector<std::shared_ptr<IDebuggerCategory>> CreateCategories() {
    return {std::make_shared<AdServiceDebugger>(), std::make_shared<AdMaxDebugger>()};
}

Engine::DebugOption Status(const IValidator& validator) {
    const bool valid = validator.IsValid();
    Engine::DebugOption row =
        Engine::DebugOption::Text(validator.Name(), [valid] { return valid ? "Valid" : "Invalid"; });
    row.readColor = [valid, color = ColorForLevel(validator.Level())] { return valid ? kValidColor : color; };
    return row;
}

Engine::DebugCategory Panel(const std::shared_ptr<IDebuggerCategory>& category) {
    Engine::DebugCategory panel{.name = category->Name()};
    for (const DebuggerField& field : category->Fields()) {
        panel.options.push_back(Engine::DebugOption::Text(field.Name, [value = field.Value] { return value; }));
    }
    for (const DebuggerButton& button : category->Buttons()) {
        panel.options.push_back(Engine::DebugOption::Action(button.Name, [action = button.Action] {
            if (action) action();
        }));
    }
    return panel;
}

}  // namespace

Engine::Color ColorForLevel(EValidatorLevel level) {
    switch (level) {
        case EValidatorLevel::None: return kNoneColor;
        case EValidatorLevel::Warning: return kWarningColor;
        default: return kInvalidColor;
    }
}

std::vector<Engine::DebugCategory> Draw(std::span<const std::unique_ptr<IValidator>> validators,
                                        std::span<const std::shared_ptr<IDebuggerCategory>> categories,
                                        std::set<std::string>* failed) {
    std::vector<Engine::DebugCategory> shown;
    Engine::DebugCategory checks{.name = "Validators"};
    checks.options.push_back(Engine::DebugOption::Action("Close", [] {
        if (Engine::DebugPanels::ShownTitle() == kTitle) Engine::DebugPanels::Hide();
    }));
    for (const auto& validator : validators)
        checks.options.push_back(Status(*validator));
    shown.push_back(std::move(checks));
    for (const auto& category : categories) {
        try {
            shown.push_back(Panel(category));
        } catch (const std::exception& error) {
            const std::string name = category ? category->Name() : "";
            if (failed == nullptr || failed->insert(name).second) {
                Engine::Log::Warning("Failed to create category element for " + name + ": " + error.what());
            }
        }
    }
    return shown;
}

void Show() {
    // The checks are made once, as the overlay opens; the panels are read again every frame.
    auto frozen = std::make_shared<std::vector<std::unique_ptr<IValidator>>>();
    for (const auto& validator : CreateValidators())
        frozen->push_back(std::make_unique<FrozenValidator>(*validator));
    auto categories = std::make_shared<std::vector<std::shared_ptr<IDebuggerCategory>>>(CreateCategories());
    auto failed = std::make_shared<std::set<std::string>>();
    Engine::DebugPanels::Show(kTitle,
                              [frozen, categories, failed] { return Draw(*frozen, *categories, failed.get()); });
}

}  // namespace Nobrin::SdkDebugger
