/*
 * Builds short pop-up messages and runs each through one showing. Build makes the node's plate,
 * label and a two-second clip once; Init then fills the toast in, moves it under its place and
 * activates it, as often as it is reused. The clip's end signal leads to Finishing, which hands
 * the toast to the callback given to Init and then deactivates it. The quest variant adds an icon
 * and a progress label to the same plate.
 */
#include "game/kit/toast.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/ui/canvas_group.h"
#include "game/kit/arrange.h"
#include "game/kit/labels.h"
#include "game/kit/pictures.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kSeconds = 2;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

Toast& Toast::Build(Node& root) {
    auto& toast = root.Add<Toast>();
    toast.BuildPlate();
    return toast;
}

Node& Toast::BuildPlate() {
    Node& root = GetNode();
    Node& plate = Kit::MakeRow(Kit::Plate(root, "Plate", "ui/toast").GetNode(),
                               {.padding = {.left = 56, .right = 56, .bottom = 4}, .size = {0, 128}});
    _displayText = Kit::Text(plate, "Message", "", Kit::Type::Plain(52, Color::White()), 900);

    auto& animator = root.Add<Animator>();
    // Runs on unscaled time, so a slowed or stopped game clock does not hold a toast on screen.
    animator.unscaledTime = true;
    animator.defaultClip = "show";
    // The plate pops from 0.6 to 1.06 and settles at 1 by 0.24 s, stays opaque until 2 - 0.3 = 1.7
    // s, and is gone at 2 s, when the signal fires.
    animator.AddClip(AnimationClip("show"))
        .Drive(plate, Channel::Scale, {{0, 0.6f}, {0.14f, 1.06f}, {0.24f, 1}})
        // It drifts up only a little as it fades, since a popup may stand just above it.
        .Drive(plate, Channel::Y, {{0, -30}, {0.24f, 0}, {kSeconds - kFadeSeconds, 16}, {kSeconds, 40}})
        .Fade(root.Add<CanvasGroup>(), {{kSeconds - kFadeSeconds, 1}, {kSeconds, 0}})
        .Signal(kSeconds, "end");
    animator.signalled.Add(this, [this](const std::string&) { Finishing(); });
    return plate;
}

void Toast::Init(std::string_view toastContent, ToastVisualType toastVisualType, Node& position,
                 EndAction endToastAction) {
    EndToast = std::move(endToastAction);
    _visualType = toastVisualType;
    _displayText->SetText(toastContent);

    Node& node = GetNode();
    // The fade's last key leaves the group at 0, so a reused toast has to be made opaque again.
    if (auto* group = node.Get<CanvasGroup>()) group->SetAlpha(1);
    node.SetParent(&position, Keep::Local);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(1);
    node.SetAsLastSibling();
    node.SetActive(true);
}

void Toast::Init(std::string_view toastContent, ToastVisualType toastVisualType, const QuestToastData& /*data*/,
                 Node& position, EndAction endToastAction) {
    Init(toastContent, toastVisualType, position, std::move(endToastAction));
}

void Toast::Finishing() {
    // The callback runs first, so one that showed this same toast again would see it hidden by the
    // next line. It is also kept, so each call hands the toast back once more.
    if (EndToast) EndToast(*this);
    GetNode().SetActive(false);
}

ToastQuestCompleted& ToastQuestCompleted::Build(Node& root) {
    auto& toast = root.Add<ToastQuestCompleted>();
    Node& plate = toast.BuildPlate();
    toast._questIconImage = Kit::Icon(plate, "QuestIcon", {}, 88);
    // The icon is added after the message, so it has to be moved to stand before it. The progress
    // label stays last.
    toast._questIconImage->GetNode().SetAsFirstSibling();
    toast._progressText = Kit::Text(plate, "Progress", "", Kit::Type::Plain(52, Kit::Palette::kGold));
    return toast;
}

void ToastQuestCompleted::Init(std::string_view toastContent, ToastVisualType toastVisualType,
                               const QuestToastData& questToastData, Node& position, EndAction endToastAction) {
    Toast::Init(toastContent, toastVisualType, position, std::move(endToastAction));
    _questIconImage->SetSprite(questToastData.questIconSprite);
    // Both halves take the one argument: a goal of 20 reads "20/20".
    _progressText->SetText(Format("{0}/{0}", questToastData.requiredValue));
}

}  // namespace Game
