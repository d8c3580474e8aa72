#include "platform/gpu/ShaderWarmUps.h"

#include "platform/gpu/Renderer.h"

#include <algorithm>
#include <bit>

namespace mq::gpu {

namespace {

/// The sides of the pictures that warm-ups sample: one a power of two, one not, both halved evenly down to the last
/// reduced copy, so that the copies are made without the driver's own reduction.
constexpr int POWER_OF_TWO_SIDE = 8;
constexpr int OTHER_SIDE = 12;
/// The one pixel that a warm-up may touch. Its quad is transparent black, which leaves every target as it was under
/// either blending, and whatever a colour matrix adds stays under an alpha of 0.
constexpr Rectangle WARM_UP_AREA{0, 0, 1, 1};

constexpr std::array<BlendMode, 2> BLEND_MODES = {BlendMode::Normal, BlendMode::Add};

std::vector<TextureKind> textureKinds(bool mipmapped)
{
    std::vector<TextureKind> kinds;
    for (const bool storesReducedCopies : {false, true})
        for (const bool widthIsPowerOfTwo : {false, true})
            for (const bool heightIsPowerOfTwo : {false, true})
                // Sampling a reduced copy needs one in store.
                if (storesReducedCopies || !mipmapped)
                    kinds.push_back({widthIsPowerOfTwo, heightIsPowerOfTwo, storesReducedCopies});
    return kinds;
}

/// The powers of two up to the renderer's slots, which it rounds a batch's textures up to, then none.
std::vector<int> textureCounts()
{
    std::vector<int> counts;
    for (int textures = 1; textures <= ShaderProgram::TEXTURE_SLOTS; textures *= 2)
        counts.push_back(textures);
    counts.push_back(0);
    return counts;
}

} // namespace

TextureKind TextureKind::of(const RootTexture& texture)
{
    return {std::has_single_bit(static_cast<unsigned>(texture.pixelWidth())),
            std::has_single_bit(static_cast<unsigned>(texture.pixelHeight())), texture.storedLevels() > 0};
}

int rarity(const DrawVariant& variant)
{
    const ShaderFeatures& features = variant.features;
    const bool mixedSides =
        features.textures > 0 && variant.texture.widthIsPowerOfTwo != variant.texture.heightIsPowerOfTwo;
    return 2 * (static_cast<int>(features.intoTexture) + static_cast<int>(features.distanceField) +
                static_cast<int>(features.pages && features.mipmapped)) +
           static_cast<int>(features.colorMatrix) + static_cast<int>(variant.blendMode != BlendMode::Normal) +
           static_cast<int>(mixedSides);
}

std::vector<DrawVariant> everyDrawVariant()
{
    std::vector<DrawVariant> variants;
    for (const bool intoTexture : {false, true})
        for (const bool distanceField : {false, true})
            for (const bool colorMatrix : {false, true})
                for (const BlendMode blendMode : BLEND_MODES)
                    for (const int textures : textureCounts())
                        for (const bool mipmapped : {false, true})
                            for (const bool pages : {false, true}) {
                                // Without a texture there is nothing to sample small, nor a field to read, nor a page.
                                // A page holds pictures, not labels.
                                if (textures == 0 && (mipmapped || distanceField || pages))
                                    continue;
                                if (pages && distanceField)
                                    continue;
                                const ShaderFeatures features{.textures = textures,
                                                              .mipmapped = mipmapped,
                                                              .colorMatrix = colorMatrix,
                                                              .distanceField = distanceField,
                                                              .intoTexture = intoTexture,
                                                              .pages = pages};
                                if (textures == 0)
                                    variants.push_back({features, blendMode});
                                else
                                    for (const TextureKind kind : textureKinds(mipmapped))
                                        // A page's sides are no powers of two (SheetPages).
                                        if (!pages || (!kind.widthIsPowerOfTwo && !kind.heightIsPowerOfTwo))
                                            variants.push_back({features, blendMode, kind});
                            }
    std::ranges::stable_sort(variants, {}, &rarity);
    return variants;
}

std::vector<DrawVariant> ShaderWarmUps::commonDrawVariants()
{
    std::vector<DrawVariant> variants = everyDrawVariant();
    // A warm-up draws into the window; drawings into a texture are rare anyway.
    std::erase_if(variants, [](const DrawVariant& variant) {
        return rarity(variant) > COMMON_RARITY || variant.features.intoTexture;
    });
    return variants;
}

bool ShaderWarmUps::warmNext(Renderer& renderer)
{
    while (_next < _waiting.size()) {
        const DrawVariant& variant = _waiting[_next++];
        if (_compiled.contains(variant))
            continue;
        draw(renderer, variant);
        _warmed.push_back(variant);
        return true;
    }
    // Nothing is left to compare with.
    _compiled.clear();
    return false;
}

void ShaderWarmUps::draw(Renderer& renderer, const DrawVariant& variant)
{
    const ShaderFeatures& features = variant.features;
    const ColorMatrix matrix;
    const DistanceField field;
    const Renderer::Look look{.texture = features.textures > 0 ? &pictureOf(variant.texture, features.pages) : nullptr,
                              .blendMode = variant.blendMode,
                              .clip = WARM_UP_AREA,
                              .colorMatrix = features.colorMatrix ? &matrix : nullptr,
                              .distanceField = features.distanceField ? &field : nullptr};
    const int level = features.mipmapped ? RootTexture::LAST_REDUCED_LEVEL : 0;
    Renderer::Vertex* corners = renderer.addQuad(look, level, WARM_UP_AREA);
    for (int corner = 0; corner < 4; ++corner) {
        const float right = corner % 2 == 1 ? 1.0F : 0.0F;
        const float bottom = corner / 2 == 1 ? 1.0F : 0.0F;
        corners[corner] = {
            .x = right, .y = bottom, .u = right, .v = bottom, .color = 0, .mipmapLevel = static_cast<float>(level)};
    }
    renderer.flush();
}

RootTexture& ShaderWarmUps::pictureOf(TextureKind kind, bool isPage)
{
    Ref<RootTexture>& picture = _pictures[{kind, isPage}];
    if (!picture) {
        picture = Texture::empty(kind.widthIsPowerOfTwo ? POWER_OF_TWO_SIDE : OTHER_SIDE,
                                 kind.heightIsPowerOfTwo ? POWER_OF_TWO_SIDE : OTHER_SIDE);
        if (isPage)
            picture->becomeSharedPage();
        picture->bind(kind.storesReducedCopies ? RootTexture::LAST_REDUCED_LEVEL : 0);
    }
    return *picture;
}

} // namespace mq::gpu
