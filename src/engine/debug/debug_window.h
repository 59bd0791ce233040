// A Dear ImGui window over the whole game, fed by the engine's input and drawn through its renderer. While it is open
// it keeps taps and keys from the game; Escape closes it. Private to the engine's debug code.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

struct ImGuiContext;

namespace Engine {

class DrawList;

class DebugWindow : public Component {
public:
    // Closes any other one. `fill` makes the window's widgets, once a frame.
    static DebugWindow& Open(std::string title, std::function<void()> fill);
    void Close();

    explicit DebugWindow(std::function<void()> fill);
    ~DebugWindow() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Draw(DrawList& list) const;

    std::function<void()> _fill;
    ImGuiContext* _context;
};

}  // namespace Engine
