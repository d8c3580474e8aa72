#include "game/uiComponents/button/PrivateCustomButton.h"

#include "frameworks/gpu/ITextureProvider.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/core/Error.h"
#include "platform/gpu/Image.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

PrivateCustomButton::PrivateCustomButton(Ref<IButtonContent> content, const TouchHandler& onClick,
                                         const ButtonSkin& skin)
    : BaseButton(onClick), _content(std::move(content)), _skin(&skin), _skinState(&skin.idle),
      _baseWidth(skin.baseWidth), _baseHeight(skin.baseHeigth)
{
}

void PrivateCustomButton::build()
{
    _faceImage = addChild(create<gpu::Image>());
    _stateImage = create<gpu::Image>();
    _content->setOnSizeChange({this, &PrivateCustomButton::changeDinamicSize});
}

void PrivateCustomButton::changeSkin(const ButtonSkin& skin)
{
    if (&skin == _skin)
        return;
    _skin = &skin;
    changeDinamicSize();
}

void PrivateCustomButton::setContent(Ref<IButtonContent> content)
{
    _content = std::move(content);
    _content->setOnSizeChange({this, &PrivateCustomButton::changeDinamicSize});
    changeDinamicSize();
}

void PrivateCustomButton::setBaseWidth(int width)
{
    _baseWidth = width;
    _dynamicWidth = false;
    refresh();
}

void PrivateCustomButton::setBaseHeight(int height)
{
    _baseHeight = height;
    _dynamicHeight = false;
    refresh();
}

void PrivateCustomButton::setDynamicSize()
{
    _dynamicWidth = _dynamicHeight = true;
    changeDinamicSize();
}

void PrivateCustomButton::setDynamicWidth()
{
    _dynamicWidth = true;
    changeDinamicSize();
}

void PrivateCustomButton::setDynamicHeigth()
{
    _dynamicHeight = true;
    changeDinamicSize();
}

void PrivateCustomButton::setRenderLayer(const Ref<gpu::RenderLayer>& layer)
{
    _faceImage->setRenderLayer(layer);
    _stateImage->setRenderLayer(layer);
}

void PrivateCustomButton::changeDinamicSize()
{
    const LayoutBox content = _content->displayObject();
    if (_dynamicWidth)
        _baseWidth = content.width() + _skin->paddingLeft + _skin->paddingRigth;
    if (_dynamicHeight)
        _baseHeight = content.height() + _skin->paddingTop + _skin->paddingBottom;
    refresh();
}

void PrivateCustomButton::refresh()
{
    _skinState = &lookForState();
    showContent();
    if ((_skin->fixedWidth && _baseWidth != _skin->baseWidth) ||
        (_skin->fixedHeight && _baseHeight != _skin->baseHeigth))
        throw Error("Button skin size is fixed. Must not change it.");
    showSkin();
    placeContent();
    onRefresh.send();
}

const SkinState& PrivateCustomButton::lookForState() const
{
    if (isDisabled())
        return _skin->disabled;
    if (_mouseState == MOUSE_STATE_DOWN)
        return _skin->down;
    return _mouseState == MOUSE_STATE_OVER ? _skin->over : _skin->idle;
}

void PrivateCustomButton::showContent()
{
    const Ref<gpu::DisplayObject> content = _content->displayObject();
    if (content == _shownContent)
        return;
    if (_shownContent)
        removeChild(_shownContent);
    _shownContent = content;
    addChildAt(content, getChildIndex(_faceImage) + 1);
}

void PrivateCustomButton::showSkin()
{
    if (_skin->isBottomSkin) {
        dress(*_faceImage, *_skinState);
        _stateImage->removeFromParent();
        return;
    }
    dress(*_faceImage, _skin->idle);
    dress(*_stateImage, *_skinState);
    _stateImage->setVisible(_skinState != &_skin->idle);
    if (!_stateImage->parent())
        addChild(_stateImage);
}

void PrivateCustomButton::dress(gpu::Image& image, const SkinState& look) const
{
    image.setTexture(CustomButton::textureProvider->getTexture(look.textureName));
    image.setScale9Grid(look.scale9Grid);
    image.readjustSize();
    image.setScaleX(_baseWidth / look.baseRect.width);
    image.setScaleY(_baseHeight / look.baseRect.height);
    image.setPosition(-look.baseRect.x * image.scaleX(), -look.baseRect.y * image.scaleY());
}

void PrivateCustomButton::placeContent()
{
    constexpr double ALPHA_WHEN_DISABLED = 0.5;

    const LayoutBox content = _shownContent;
    const int x = _baseWidth / 2 + (_skin->paddingLeft - _skin->paddingRigth) / 2 - content.width() / 2;
    const int y = _baseHeight / 2 + (_skin->paddingTop - _skin->paddingBottom) / 2 - content.height() / 2;
    _shownContent->setPosition(x, y);
    if (_skin->changeAlpha)
        _shownContent->setAlpha(isDisabled() ? ALPHA_WHEN_DISABLED : 1);
}

} // namespace mq::game
