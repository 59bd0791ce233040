// Keeps the label on its node showing one text of a table, in the loaded language:
//
//     label.GetNode().Add<LocalizationCommonText>("Tap to continue");
//
// An unknown key leaves the label as it is.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/shell/localization/localization_common.h"
#include "game/shell/localization/localization_notif.h"
#include "game/shell/localization/text_case.h"

namespace Engine {
class Label;
}

namespace Game {

template <class Table>
class LocalizedText final : public Engine::Component {
public:
    using ID = typename Table::ID;

    explicit LocalizedText(std::string key = {}, CaseType caseType = CaseType::None, std::vector<std::string> args = {})
        : m_CaseType(caseType), m_LocalizedIDString(std::move(key)), m_Args(std::move(args)) {}

    // The labels to fill. With neither set, the node's own is taken.
    Engine::Ref<Engine::Label> m_TxtPro;
    Engine::Ref<Engine::Label> m_Txt;
    // Applied before the arguments are filled in, so they keep their own case.
    CaseType m_CaseType;
    // In these languages the label is left alone.
    std::vector<std::string> m_IgnoredLangs;

    const std::string& LocalizedIDString() const { return m_LocalizedIDString; }
    ID LocalizedEnumId() const { return m_LocalizedEnumId; }

    // These show the new text at once.
    void Set(int id, std::vector<std::string> args = {});
    void Set(std::string_view key, std::vector<std::string> args = {});
    void SetArgs(std::vector<std::string> args);

    void Init();
    // Does nothing when the label already shows the loaded language.
    void Refresh();

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged() { Refresh(); }

    std::string m_LocalizedIDString;
    std::vector<std::string> m_Args;
    ID m_LocalizedEnumId = Table::NONE;
    // -1 until the key has been looked up.
    int m_LocalizedID = -1;
    int m_LanguageIndex = -1;
};

using LocalizationCommonText = LocalizedText<LocalizationCommon>;
using LocalizationNotifText = LocalizedText<LocalizationNotif>;

}  // namespace Game
