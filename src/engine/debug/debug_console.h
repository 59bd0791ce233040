// The developers' two windows over the game: the console, with its options and the log, and the tools panel.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/debug_option.h"

namespace Engine {

namespace DebugConsole {

// Options can be added at any time. Once started, the console collects the log and can be shown.
void AddCategory(DebugCategory category);
// Null when there is none of that name.
const DebugOption* FindOption(std::string_view name);

void Start();
bool IsStarted();

// With an entry code set, a showing that requires it asks for the code first, until it has been given once.
void SetEntryCode(std::string code);
void Show(bool requireEntryCode = true);
void Hide();
bool IsShown();

}  // namespace DebugConsole

namespace DebugTools {

void AddCategory(DebugCategory category);
const DebugOption* FindOption(std::string_view name);

void Show();
bool IsShown();

}  // namespace DebugTools

// Windows of the developers' own, each with a fixed set of categories whose fields are read every frame. One is shown
// at a time, so showing one closes the console, the tools panel or another.
namespace DebugPanels {

// `categories` is asked again each frame, so that the panel follows what it shows.
void Show(std::string title, std::function<std::vector<DebugCategory>()> categories);
void Hide();
// The title of the panel on screen, or empty.
std::string ShownTitle();

}  // namespace DebugPanels
}  // namespace Engine
