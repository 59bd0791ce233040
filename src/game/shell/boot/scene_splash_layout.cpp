#include "game/kit/kit.h"
#include "game/shell/boot/scene_splash.h"

namespace Game {
namespace {

namespace At = Kit::At;

// From the middle of the screen.
constexpr float kLogoHeight = 270;
constexpr float kCounterTop = -440;
constexpr float kCounterThickness = 104;

// From left to right; the outer two show only in a wide window.
constexpr const char* kGoods[] = {"goods/pineapple", "goods/cola",    "goods/honey",       "goods/milk", "goods/duck",
                                  "goods/cactus",    "goods/cupcake", "goods/grape_juice", "goods/teddy"};
constexpr float kGoodsSpacing = 153;

// A shop's counter, with goods on it, under its awning.
void BuildBackdrop(Engine::Node& backdrop) {
    Kit::Fill(Kit::Plate(backdrop, "Wall", "board/wall_blue"));
    Kit::Pin(Kit::Rays(backdrop, 1900, Engine::Color::White().WithAlpha(0.3f)), At::kCenter, {0, kLogoHeight});

    Engine::Node& front = Kit::Plate(backdrop, "CounterFront", "board/wall_cream").GetNode();
    front.Get<Engine::Image>()->SetType(Engine::ImageType::Tiled);
    front.SetAnchors(At::kBottomLeft, At::kRight);
    front.SetOffsets({0, 0}, {0, kCounterTop});
    Engine::Node& top = Kit::Plate(backdrop, "CounterTop", "board/ledge").GetNode();
    top.SetAnchors(At::kLeft, At::kRight);
    top.SetOffsets({0, kCounterTop - kCounterThickness}, {0, kCounterTop});

    float x = -kGoodsSpacing * float(std::size(kGoods) - 1) / 2;
    for (const char* art : kGoods) {
        Kit::Pin(Kit::Icon(backdrop, "Goods", art, 220), At::kCenter, {x, kCounterTop + 84});
        x += kGoodsSpacing;
    }

    Engine::Node& awning = Kit::Plate(backdrop, "Awning", "ui/awning").GetNode();
    awning.SetAnchors(At::kTopLeft, At::kTopRight);
    awning.SetOffsets({0, -190}, {0, 0});
}

}  // namespace

SceneSplash& SceneSplash::Build(Engine::Node& root) {
    Kit::MakeScreenCanvas(root);
    auto& splash = root.Add<SceneSplash>();
    // It stays, logo and all, while the curtain closes over it: the curtain shows its own logo only once it is shut.
    Engine::Node& backdrop = Kit::Layer(root, "Backdrop");
    BuildBackdrop(backdrop);
    Kit::Pulse(Kit::Pin(Kit::Icon(backdrop, "Logo", "brand/logo"), At::kCenter, {0, kLogoHeight}).GetNode(), 0.02f, 2);

    // What tells of the loading goes at the hand-over.
    Engine::Node& visuals = Kit::Layer(root, "Visuals");
    splash.visualGroup = visuals;

    const Engine::Vec2 belowCounter{0, kCounterTop - 240};
    splash.m_progressBar = Kit::Pin(Kit::ProgressBar(visuals, "ProgressBar", {.size = {780, 76}, .valueLabel = false}),
                                    At::kCenter, belowCounter);
    Engine::Label& failure =
        Kit::TextBox(visuals, "FailureNotice", "Sorry, the shop could not open.\nPlease restart the game.",
                     Kit::Type::kBody, {900, 160});
    splash._failureNotice = Kit::Hidden(Kit::Pin(failure, At::kCenter, belowCounter)).GetNode();
    splash.m_txtVersion =
        Kit::Pin(Kit::Text(Kit::SafeArea(visuals), "Version", "", Kit::Type::Plain(36, Kit::Palette::kFadedInk)),
                 At::kBottom, {0, 70});
    return splash;
}

}  // namespace Game
