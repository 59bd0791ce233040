// The developers' two windows over the game: the console, with its options and the log, and the tools panel.
#pragma once

#include <string>
#include <string_view>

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
}  // namespace Engine
