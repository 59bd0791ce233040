// An image paired with a label. It can size the image to each new sprite.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Quendel {

class ImageWithRichText : public Engine::Component {
public:
    Engine::Ref<Engine::Image> m_Img;
    Engine::Ref<Engine::Label> m_Txt;
    bool m_AutoResize = false;
    // An axis of 0 or less is free.
    Engine::Vec2 m_FixedSize{0};

    // Unless set, the first on or below the node. Using one that is missing throws.
    Engine::Image& Image();
    Engine::Label& Label();

    Engine::Sprite Sprite() { return Image().GetSprite(); }
    virtual void SetSprite(Engine::Sprite pSprite);
    // Leaves even the size alone when the image already shows that sprite.
    void ChangeSprite(Engine::Sprite sprite);
};

// Also keeps the sprite's proportions, or a sliced sprite's borders, after resizing.
class ImageWithText : public ImageWithRichText {
public:
    const std::string& Text() { return Label().Text(); }
    void SetText(std::string_view text) { Label().SetText(text); }
    void SetSprite(Engine::Sprite pSprite) override;
};

}  // namespace Quendel
