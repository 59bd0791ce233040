/*
 * Keeps the label of a node on one translated text, named by id or by key. Both forms of Set end
 * in SetArgs, which marks the label as out of date and refreshes it. OnEnable and OnDisable tie
 * the component to the table's event, so that it follows changes of language while enabled.
 */
#include "game/shell/localization/localized_text.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Game {

template <class Table>
void LocalizedText<Table>::Set(int id, std::vector<std::string> args) {
    if (id != m_LocalizedID) {
        m_LocalizedID = id;
        m_LocalizedEnumId = ID(id);
        m_LocalizedIDString = id >= 0 && id < std::ssize(Table::idString) ? Table::idString[size_t(id)] : "";
    }
    SetArgs(std::move(args));
}

template <class Table>
void LocalizedText<Table>::Set(std::string_view key, std::vector<std::string> args) {
    if (key != m_LocalizedIDString) {
        // The id of the old key must go, because Refresh looks up the key only while the id is
        // negative.
        m_LocalizedID = -1;
        m_LocalizedEnumId = Table::NONE;
        m_LocalizedIDString = key;
    }
    SetArgs(std::move(args));
}

template <class Table>
void LocalizedText<Table>::SetArgs(std::vector<std::string> args) {
    m_Args = std::move(args);
    // Forces a rewrite even in the same language. Before the first load the table is at -1 too, so
    // the text waits.
    m_LanguageIndex = -1;
    // On a node that has never been active, the labels have not been looked for yet.
    Init();
    Refresh();
}

template <class Table>
void LocalizedText<Table>::Init() {
    if (!m_TxtPro && !m_Txt) m_TxtPro = GetNode().template Get<Engine::Label>();
}

template <class Table>
void LocalizedText<Table>::Refresh() {
    if (Table::CurLangIndex() == m_LanguageIndex) return;
    // Returns without noting the language, so the label keeps its present text and the next
    // refresh checks again.
    if (std::ranges::count(m_IgnoredLangs, Table::CurrentLanguage()) > 0) return;

    if (m_LocalizedID < 0) m_LocalizedID = Table::GetIndex(m_LocalizedIDString);
    // The case is applied before the arguments go in, so they keep their own.
    std::string text = TextCase::Apply(m_CaseType, Table::Get(m_LocalizedID));
    if (!m_Args.empty()) text = Engine::FormatList(text, typename Table::Arguments(m_Args.begin(), m_Args.end()));
    for (const Engine::Ref<Engine::Label>& label : {m_TxtPro, m_Txt}) {
        // A missing translation leaves the label as it was rather than blank.
        if (label && !text.empty()) label->SetText(text);
    }
    m_LanguageIndex = Table::CurLangIndex();
}

template <class Table>
void LocalizedText<Table>::OnEnable() {
    // Catches up on a change of language that came while the component was disabled and not
    // listening.
    if (Table::CurLangIndex() >= 0) Refresh();
    Table::OnLanguageChanged().Add(this, &LocalizedText::OnLanguageChanged);
}

template <class Table>
void LocalizedText<Table>::OnDisable() {
    Table::OnLanguageChanged().Remove(this, &LocalizedText::OnLanguageChanged);
}

// Another table needs its own line here, since the method bodies are in this source file.
template class LocalizedText<LocalizationCommon>;
template class LocalizedText<LocalizationNotif>;

}  // namespace Game
