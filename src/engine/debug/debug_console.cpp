/*
 * Holds the registered options, the collected log and refs to the open windows in one shared
 * State, and draws them through callbacks that DebugWindow runs once a frame. Each widget reads
 * its option's value as text; when the developer enters a new one, ListOptions passes the text
 * back to the option's Apply. Opening a DebugWindow closes the one before it, so a ref that tests
 * true stands for the window on screen. Log lines come in through the sink that Start installs and
 * have a mutex of their own.
 */
#include "engine/debug/debug_console.h"

#include <algorithm>
#include <deque>
#include <list>
#include <mutex>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/format.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/debug/debug_window.h"

namespace Engine {
namespace {

constexpr size_t kLogLinesKept = 500;

// A list, since an option that is running may add a category.
using Categories = std::list<DebugCategory>;

struct State {
    Categories options;
    Categories tools;
    Ref<DebugWindow> console;
    Ref<DebugWindow> toolsPanel;
    Ref<DebugWindow> panel;
    std::string panelTitle;

    std::string entryCode;
    std::string typedCode;
    bool asksForCode = false;

    // Doubles as the flag for a started console.
    std::optional<Log::Sink> logSink;
    std::mutex logMutex;
    std::deque<std::pair<Log::Level, std::string>> log;
};

State& TheState() {
    return Immortal<State>();
}

// Keeps the list sorted as it grows. upper_bound lands after equal priorities: with 0, 0 and 5 in
// the list, a new 0 becomes the third.
void Insert(Categories& categories, DebugCategory category) {
    const auto place = std::ranges::upper_bound(categories, category.priority, {}, &DebugCategory::priority);
    categories.insert(place, std::move(category));
}

// The first match in priority order wins when two options share a name. The pointer stays good
// while categories are added, since list nodes don't move.
const DebugOption* Find(const Categories& categories, std::string_view name) {
    for (const DebugCategory& category : categories) {
        const auto option = std::ranges::find(category.options, name, &DebugOption::name);
        if (option != category.options.end()) return &*option;
    }
    return nullptr;
}

// Gives nothing while the list is closed or no entry is clicked. EndCombo may only follow a
// BeginCombo that returned true, hence the early return.
std::optional<std::string> ChoiceWidget(const char* label, const DebugOption& option, const std::string& current) {
    if (!ImGui::BeginCombo(label, current.c_str())) return std::nullopt;
    std::optional<std::string> chosen;
    for (const std::string& choice : option.choices) {
        if (ImGui::Selectable(choice.c_str(), choice == current)) chosen = choice;
    }
    ImGui::EndCombo();
    return chosen;
}

// The name first and whole, then the value beside it, or under it when the name is too long to leave room. Names of
// checks and fields run long, and values are mostly a word.
void ReadOnlyRow(const char* label, const std::string& value, Color color) {
    const float valueAt = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x * 0.6f;
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(label);
    ImGui::PopTextWrapPos();
    // The item's edge is in screen coordinates while `valueAt` counts from the window's left side,
    // so the window's position is taken off before the two are compared.
    const float nameEnd = ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + ImGui::GetStyle().ItemSpacing.x;
    if (nameEnd < valueAt) {
        ImGui::SameLine(valueAt);
    } else {
        ImGui::Indent();
    }
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(value.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    // Has to test the same condition as the Indent above, or the rows that follow would drift
    // sideways.
    if (nameEnd >= valueAt) ImGui::Unindent();
}

// Gives the value to apply, when the developer has just entered one.
std::optional<std::string> Widget(const DebugOption& option) {
    using Kind = DebugOption::Kind;
    // Numbers and texts are applied on Enter and not at each keystroke. The value is read afresh
    // every frame, but Dear ImGui holds its own copy of the text while a field is being edited, so
    // half-typed input survives.
    constexpr auto kOnEnter = ImGuiInputTextFlags_EnterReturnsTrue;
    const char* label = (option.label.empty() ? option.name : option.label).c_str();
    std::string text;
    if (option.read) Log::Guarded([&] { text = option.read(); });

    if (!option.write) {
        Color color = Color::White();
        if (option.readColor) Log::Guarded([&] { color = option.readColor(); });
        ReadOnlyRow(label, text, color);
    } else if (option.kind == Kind::Action) {
        // An action has no `read`, so the text is empty here. The returned optional still holds a
        // value, and that is what makes ListOptions call Apply.
        if (ImGui::Button(label)) return text;
    } else if (option.kind == Kind::Bool) {
        if (bool on = ParseBool(text).value_or(false); ImGui::Checkbox(label, &on)) return ToText(on);
    } else if (option.kind == Kind::Int) {
        const auto [lowest, highest] = option.range.value_or(std::pair(INT32_MIN, INT32_MAX));
        int number = ParseInt(text).value_or(0);
        // Without a range the limits are those of the type. Within(1, 10) turns an entered 25 into
        // "10". The clamp belongs to this widget; text given straight to Apply doesn't pass
        // through it.
        if (ImGui::InputInt(label, &number, 1, 100, kOnEnter)) return ToText(std::clamp(number, lowest, highest));
    } else if (option.kind == Kind::Text) {
        if (ImGui::InputText(label, &text, kOnEnter)) return text;
    } else {
        return ChoiceWidget(label, option, text);
    }
    return std::nullopt;
}

// A template because the console and the tools keep a list, while a panel hands over a vector made
// for the frame.
template <class List>
void ListOptions(const List& categories) {
    ImGui::BeginChild("options");
    ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x * 0.6f);
    for (const DebugCategory& category : categories) {
        if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // Dear ImGui tells widgets apart by label, so the category's name is added to the ID to
        // let two categories hold options with the same label.
        ImGui::PushID(category.name.c_str());
        for (const DebugOption& option : category.options) {
            if (const auto value = Widget(option)) Log::Guarded([&] { option.Apply(*value); });
        }
        ImGui::PopID();
    }
    ImGui::PopItemWidth();
    ImGui::EndChild();
}

// Holds the log's mutex while it draws, so nothing in here may log on this thread: Collect would
// lock the same mutex again, and std::mutex is not recursive.
void ListLog() {
    // Indexed by the number of the log level, so the order has to match the enum and a new level
    // needs a colour.
    constexpr ImU32 kLevelColors[] = {IM_COL32_WHITE, IM_COL32(255, 210, 80, 255), IM_COL32(255, 110, 100, 255)};
    const std::scoped_lock lock(TheState().logMutex);
    if (ImGui::Button("Clear")) TheState().log.clear();
    ImGui::BeginChild("log");
    for (const auto& [level, line] : TheState().log) {
        ImGui::PushStyleColor(ImGuiCol_Text, kLevelColors[int(level)]);
        // The line goes in as an argument, since a percent sign in it would otherwise be read as a
        // format.
        ImGui::TextWrapped("%s", line.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new lines only when the view is already at the bottom, so a developer who has
    // scrolled up keeps their place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void FillConsole() {
    State& state = TheState();
    // Compared every frame, so the pages appear as soon as the typed text matches, without Enter.
    // The typed text stays in State after the window closes, which is why a later showing doesn't
    // ask again unless the code has changed.
    if (state.asksForCode && state.typedCode != state.entryCode) {
        ImGui::InputText("Entry code", &state.typedCode, ImGuiInputTextFlags_Password);
        return;
    }
    if (!ImGui::BeginTabBar("pages")) return;
    if (ImGui::BeginTabItem("Options")) {
        ListOptions(state.options);
        ImGui::EndTabItem();
    }
    if (ImGui::BeginTabItem("Log")) {
        ListLog();
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
}

void Collect(Log::Level level, std::string_view line) {
    State& state = TheState();
    const std::scoped_lock lock(state.logMutex);
    // Dropping the oldest line first keeps the log at 500 lines or fewer.
    if (state.log.size() == kLogLinesKept) state.log.pop_front();
    state.log.emplace_back(level, line);
}

}  // namespace

namespace DebugConsole {

void AddCategory(DebugCategory category) {
    Insert(TheState().options, std::move(category));
}

const DebugOption* FindOption(std::string_view name) {
    return Find(TheState().options, name);
}

void Start() {
    // A second call changes nothing, so the sink isn't installed twice.
    if (!IsStarted()) TheState().logSink.emplace(Collect);
}

bool IsStarted() {
    return TheState().logSink.has_value();
}

void SetEntryCode(std::string code) {
    TheState().entryCode = std::move(code);
}

void Show(bool requireEntryCode) {
    if (!IsStarted() || IsShown()) return;
    TheState().asksForCode = requireEntryCode;
    TheState().console = DebugWindow::Open("Console", FillConsole);
}

// The ref isn't reset here. IsShown counts on it testing false once the window's node is
// destroyed.
void Hide() {
    if (IsShown()) TheState().console->Close();
}

bool IsShown() {
    return bool(TheState().console);
}

}  // namespace DebugConsole

namespace DebugTools {

void AddCategory(DebugCategory category) {
    Insert(TheState().tools, std::move(category));
}

const DebugOption* FindOption(std::string_view name) {
    return Find(TheState().tools, name);
}

void Show() {
    // Reads State on each frame, so a category added while the panel is open shows up in the next
    // one.
    if (!IsShown()) TheState().toolsPanel = DebugWindow::Open("Tools", [] { ListOptions(TheState().tools); });
}

bool IsShown() {
    return bool(TheState().toolsPanel);
}

}  // namespace DebugTools

namespace DebugPanels {

void Show(std::string title, std::function<std::vector<DebugCategory>()> categories) {
    Hide();
    // Copied before the next statement moves the title away.
    TheState().panelTitle = title;
    TheState().panel = DebugWindow::Open(std::move(title), [categories = std::move(categories)] {
        // Built anew for each frame and gone after it, so a widget must not keep pointers to these
        // options.
        std::vector<DebugCategory> shown;
        Log::Guarded([&] { shown = categories(); });
        ListOptions(shown);
    });
}

void Hide() {
    if (TheState().panel) TheState().panel->Close();
}

std::string ShownTitle() {
    return TheState().panel ? TheState().panelTitle : "";
}

}  // namespace DebugPanels
}  // namespace Engine
