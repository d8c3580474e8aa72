#pragma once

#include "frameworks/gpu/ITexturesUser.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {

/// How a picture is cut into nine.
struct Slice9ImageDefinition final {
    /// The four grid lines: where the middle column and the middle row start and end.
    Slice9ImageDefinition(int leftX, int rightX, int topY, int bottomY, bool isRightMirrored, bool isBottomMirrored);

    /// The middle part, in the texture's pixels.
    Rectangle sliceGrid;
    bool mirrorRight;
    bool mirrorBottom;
};

/// An image in nine parts: scaling stretches the middle row and column, and the corners keep their size. The right
/// and bottom parts may be mirror images of the left and top ones, so that the texture need not hold them.
class Slice9Image : public gpu::Sprite, public ITexturesUser {
public:
    Slice9Image(Ref<gpu::Texture> texture, const Rectangle& sliceGrid, bool mirrorRight = false,
                bool mirrorBottom = false);

    /// A scale too small for the corners leaves the layout as it was; a negative one mirrors the whole image.
    double scaleX() const override { return _scaleX; }
    double scaleY() const override { return _scaleY; }
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;

    void extractUsersAndTextures(std::vector<Ref<ITexturesUser>>& users, ITextureRegistry& registry) override;
    void updateTextures(ITextureRegistry& registry) override;

private:
    /// Empty where the grid leaves no room for it.
    using Part = Ref<gpu::Image>;

    void init() override;
    Part addPart(int x, int y, int width, int height);
    Part addMirror(const Part& source, double factorX, double factorY);
    void layOutHorizontally();
    void layOutVertically();

    Ref<gpu::Texture> _sourceTexture;
    Rectangle _sliceGrid;
    bool _mirrorRight;
    bool _mirrorBottom;

    double _scaleX = 1;
    double _scaleY = 1;
    int _normalWidth = 0;
    int _normalHeight = 0;
    int _fixedWidth = 0;
    int _fixedHeight = 0;
    /// Where the last column and row stand relative to the far edge; mirrored parts extend inward from the edge.
    int _rightDX = 0;
    int _bottomDY = 0;

    Part _tlImage, _tmImage, _trImage;
    Part _mlImage, _mmImage, _mrImage;
    Part _blImage, _bmImage, _brImage;
};

} // namespace mq::display
