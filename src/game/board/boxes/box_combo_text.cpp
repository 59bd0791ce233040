/*
 * Shows a word of praise for a combo and sends its node back to the pool. Build makes one label
 * for each word in advance, so PlayCombo only has to choose one, hide the others and run the
 * tweens.
 */
#include "game/board/boxes/box_combo_text.h"

#include <algorithm>
#include <array>

#include "engine/tween/tweens.h"
#include "game/board/board_art.h"
#include "game/common/pool/pool_manager.h"

namespace Game {
namespace {

using namespace Engine;

struct Praise {
    const char* text;
    uint32_t color;
};

constexpr auto kPraises = std::to_array<Praise>({
    {"Nice!", 0xFFFFFF},
    {"Good!", 0x9CF56B},
    {"Great!", 0x6FE7FF},
    {"Super!", 0xFFDD3C},
    {"Perfect!", 0xFFA53C},
    {"Amazing!", 0xFF9AD0},
    {"Superb!", 0xD9A8FF},
    {"Wow!", 0xFFDD3C},
});

}  // namespace

BoxComboText& BoxComboText::Build(Node& root) {
    auto& combo = root.Add<BoxComboText>();
    for (const Praise& praise : kPraises) {
        auto& label = BoardArt::AddText(root, "Label", Kit::Type::Outlined(1.2f, Color::Hex(praise.color)),
                                        BoardArt::OverWall(BoardArt::kEffects.order + 1));
        label.SetText(praise.text);
        label.GetNode().SetLocalAngle(5);
        combo._comboTexts.push_back(label);
    }
    return combo;
}

void BoxComboText::PlayCombo(int comboNumber) {
    // With eight words, combo 8 gives index 7, "Wow!", and combo 9 wraps round to "Nice!". Numbers
    // below 1 take the first word.
    WorldText& label = *_comboTexts[size_t(std::max(comboNumber - 1, 0)) % _comboTexts.size()];
    for (const auto& each : _comboTexts)
        each->GetNode().SetActive(each.Get() == &label);

    Node& node = label.GetNode();
    // A label that has played before is left faded and 1.5 higher, so scale, place and colour are
    // all set back first.
    node.SetLocalScale(0);
    node.SetLocalPosition(Vec3(0));
    label.SetColor(Color::White());
    // The word pops up in 0.25 and rises for 0.4. The fade waits 0.3 of the rise and takes 0.1, so
    // both end together.
    Sequence(*this)
        .Append(Tweens::Scale(node, 1.0f, 0.25f).SetEase(Ease::OutBack))
        .Append(Tweens::LocalMoveY(node, 1.5f, 0.4f).SetEase(Ease::Linear))
        .Join(Tweens::Fade(label, 0, 0.1f).SetDelay(0.3f).SetEase(Ease::Linear))
        .OnComplete([this] { PoolManager::Instance().Return(GetNode()); });
}

}  // namespace Game
