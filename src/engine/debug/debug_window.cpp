/*
 * Runs a Dear ImGui context for each window on top of the engine's input and renderer. OnUpdate
 * feeds the input, lets `_fill` make the widgets and finishes the frame; Draw, called by the
 * renderer as its overlay, then turns the finished draw lists into triangles over the camera's
 * view. Open also puts a clear, full-size image on a topmost canvas, which takes the taps meant
 * for the game. Dear ImGui works on one current context, so the constructor, OnUpdate and Draw
 * each select their own first.
 */
#include "engine/debug/debug_window.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

// The window is laid out this wide, whatever the screen, and scaled to fit.
constexpr float kLayoutWidth = 800;
constexpr float kFontPixels = 26;

constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
};

struct DebugFont {
    DebugFont() {
        ImFontConfig config;
        config.SizePixels = kFontPixels;
        atlas.AddFontDefault(&config);
        unsigned char* coverage = nullptr;
        glm::ivec2 size{};
        atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
        Bitmap bitmap(size.x, size.y);
        // The atlas holds one byte of coverage per pixel. Writing it to all four channels gives
        // white already multiplied by its alpha.
        for (Pixel& pixel : bitmap.pixels) {
            const uint8_t alpha = *coverage++;
            pixel = {alpha, alpha, alpha, alpha};
        }
        sprite = Sprite::Create("debug font", bitmap);
    }

    ImFontAtlas atlas;
    Sprite sprite;
};

// A screen 1600 pixels wide has 2 pixels to a unit; if it is 1200 high, the layout is 800 by 600.
float PixelsPerUnit() {
    return Screen::Size().x / kLayoutWidth;
}

void FeedInput(ImGuiIO& io) {
    io.DisplaySize = {kLayoutWidth, Screen::Size().y / PixelsPerUnit()};
    // Unscaled, so the window still works while game time stands still. The floor is there because
    // Dear ImGui requires a time step above zero.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    const Vec2 pointer = Input::PointerPosition() / PixelsPerUnit();
    // The engine counts y upwards and Dear ImGui downwards: in a layout 600 high, a pointer at 100
    // becomes 500.
    io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
    // Counts a press that is already over by this update, which the held state alone would miss.
    io.MouseDown[0] = Input::IsPointerHeld() || Input::PointerWentDown();
    for (const PointerInput& input : Input::PointerInputs()) {
        io.MouseWheel += input.wheel.y;
    }
    for (const auto& [imGuiKey, key] : kEditingKeys) {
        // KeyMap tells Dear ImGui which slot of KeysDown stands for its key. The slot is set only
        // in a frame that has a press, so the key goes up again by itself.
        io.KeyMap[imGuiKey] = int(key);
        io.KeysDown[int(key)] = std::ranges::count(Input::KeyPresses(), key) > 0;
    }
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
}

MeshVertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    // Flips v, since the texture coordinates of Dear ImGui run downwards and those of the engine's
    // sprites upwards.
    return {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, 1 - vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

DebugWindow& DebugWindow::Open(std::string title, std::function<void()> fill) {
    // The old window has to go first. Its OnDisable frees the keyboard and clears the overlay,
    // which would undo what the new window's OnEnable has just set.
    if (auto* open = Scenes::FindFirst<DebugWindow>()) open->Close();
    Node& root = Node::Create(std::move(title));
    root.MakePersistent();
    root.Add<Canvas>().SetSorting({SortingLayer::Overlay, INT16_MAX});
    Node& blocker = root.AddChild("Blocker");
    blocker.Stretch();
    auto& image = blocker.Add<Image>();
    image.SetColor(Color::Clear());
    image.SetRaycastTarget(true);
    return root.Add<DebugWindow>(std::move(fill));
}

// Destroys this component along with its node, so no member may be touched afterwards.
void DebugWindow::Close() {
    GetNode().DestroyNow();
}

DebugWindow::DebugWindow(std::function<void()> fill)
    : _fill(std::move(fill)), _context(ImGui::CreateContext(&Permanent<DebugFont>().atlas)) {
    ImGui::SetCurrentContext(_context);
    // Keeps Dear ImGui from saving its window layout to a file.
    ImGui::GetIO().IniFilename = nullptr;
    // Large enough for a finger.
    ImGui::GetStyle().ScaleAllSizes(3);
}

DebugWindow::~DebugWindow() {
    // The font atlas stays for the next window: a context that was given an atlas doesn't own it.
    ImGui::DestroyContext(_context);
}

void DebugWindow::OnEnable() {
    Input::SetKeyboardCaptured(true);
    // The overlay captures `this`, so OnDisable must take it back before the window goes away.
    Renderer::SetOverlay([this](DrawList& list) { Draw(list); });
}

void DebugWindow::OnDisable() {
    Input::SetKeyboardCaptured(false);
    Renderer::SetOverlay({});
}

void DebugWindow::OnUpdate() {
    ImGui::SetCurrentContext(_context);
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    bool open = std::ranges::count(Input::KeyPresses(), Key::Escape) == 0;
    constexpr auto kFixed = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
    if (ImGui::Begin(GetNode().Name().c_str(), &open, kFixed)) _fill();
    // End is due whatever Begin returned, and Render must close the frame even when the window is
    // about to close.
    ImGui::End();
    ImGui::Render();
    // Last, because the window no longer exists after it. `open` is false after Escape or a click
    // on the title bar's close button.
    if (!open) Close();
}

void DebugWindow::Draw(DrawList& list) const {
    ImGui::SetCurrentContext(_context);
    const ImDrawData* data = ImGui::GetDrawData();
    // There is nothing to draw until the first update has rendered a frame.
    if (data == nullptr) return;

    // Over the camera's view, from its top left corner: Dear ImGui counts y downwards.
    const Rect view = Camera::MainView();
    const float scale = view.width / kLayoutWidth;
    const Mat4 fromTopLeft = glm::translate(Mat4(1), {view.Min().x, view.Max().y, 0});
    // Maps layout units to the view: a view 16 wide gives a scale of 0.02, and the negative y
    // makes the layout run down from the top edge.
    list.SetTransform(glm::scale(fromTopLeft, {scale, -scale, 1}));
    const Sprite font = Permanent<DebugFont>().sprite;
    for (const ImDrawList* part : std::span(data->CmdLists, size_t(data->CmdListsCount))) {
        for (const ImDrawCmd& command : part->CmdBuffer) {
            const auto corner = [&](unsigned i) { return ToVertex(part->VtxBuffer[part->IdxBuffer[int(i)]]); };
            const ImVec4 clip = command.ClipRect;
            list.PushClip(Rect::FromMinMax({clip.x, clip.y}, {clip.z, clip.w}));
            // Every three indices make one triangle, and each index picks a vertex of this draw
            // list.
            for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; i += 3) {
                list.AddTriangle(font, {corner(i), corner(i + 1), corner(i + 2)});
            }
            list.PopClip();
        }
    }
}

}  // namespace Engine
