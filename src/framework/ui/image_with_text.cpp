/*
 * Finds its image and label on first use and resizes the image according to m_FixedSize whenever a
 * sprite is set with m_AutoResize on.
 */
#include "framework/ui/image_with_text.h"

#include "engine/scene/node.h"
#include "framework/helpers/image_fitting.h"

namespace Quendel {

Engine::Image& ImageWithRichText::Image() {
    if (!m_Img) m_Img = GetNode().GetInChildren<Engine::Image>();
    return *m_Img;
}

Engine::Label& ImageWithRichText::Label() {
    if (!m_Txt) m_Txt = GetNode().GetInChildren<Engine::Label>();
    return *m_Txt;
}

void ImageWithRichText::SetSprite(Engine::Sprite pSprite) {
    Image().SetSprite(pSprite);
    // An empty sprite is still handed to the image, but the size stays as it was.
    if (!m_AutoResize || !pSprite) return;
    if (m_FixedSize.x > 0 && m_FixedSize.y > 0) {
        ComponentExtension::SetNativeSize(Image(), m_FixedSize);
    } else if (m_FixedSize.x > 0) {
        ComponentExtension::SketchByWidth(Image(), m_FixedSize.x);
    } else if (m_FixedSize.y > 0) {
        ComponentExtension::SketchByHeight(Image(), m_FixedSize.y);
    }
}

void ImageWithRichText::ChangeSprite(Engine::Sprite sprite) {
    // The call is virtual, so an ImageWithText also runs its own resizing step.
    if (sprite != Sprite()) SetSprite(sprite);
}

void ImageWithText::SetSprite(Engine::Sprite pSprite) {
    ImageWithRichText::SetSprite(pSprite);
    // Runs after the base class has applied m_FixedSize, because it adjusts the size that results
    // from that.
    if (m_AutoResize && pSprite) ComponentExtension::PerfectRatio(Image());
}

}  // namespace Quendel
