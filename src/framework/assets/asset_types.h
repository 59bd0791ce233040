// The kinds of asset that references can name, and the references to them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/assets/component_ref.h"

namespace Quendel {

// The game ships no textures or fonts by key: such an asset is one that was registered with the loader.
using Texture2D = std::shared_ptr<const Engine::Bitmap>;
using Texture3D = std::shared_ptr<const std::vector<Engine::Bitmap>>;
using Texture = Texture2D;
using SpriteAtlas = std::vector<Engine::Sprite>;

struct FontAsset {
    std::string family;
};

using TemplateReference = Engine::AssetReferenceOf<Engine::Prefab>;
using SpriteReference = Engine::AssetReferenceOf<Engine::Sprite>;
using TextureReference = Engine::AssetReferenceOf<Texture>;
using Texture2DReference = Engine::AssetReferenceOf<Texture2D>;
using Texture3DReference = Engine::AssetReferenceOf<Texture3D>;
using AssetRef_SpriteAtlas = Engine::AssetReferenceOf<SpriteAtlas>;
using AssetRef_FontAsset = Engine::AssetReferenceOf<FontAsset>;
using ComponentRef_SpriteRenderer = ComponentRef<Engine::SpriteRenderer>;

}  // namespace Quendel
