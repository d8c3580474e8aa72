/*
 * Composes one text into a mesh batch, and only when the result is needed. Setters leave a mark;
 * measuring, hit testing and rendering go through validate(), which clears the mark and
 * recomposes. Recomposing empties the batch, lets the subclass fill it in updateText(), fits the
 * debug frame to the new bounds and then sends onChanged.
 */
#include "display/components/gpu/textArea/render/BaseTextAreaRenderer.h"

#include "display/components/gpu/textArea/render/DebugFrame.h"

namespace mq::display {

namespace {

constexpr std::uint32_t TEXT_FRAME_COLOR = 0xFFFFFF;

} // namespace

void BaseTextAreaRenderer::init()
{
    _meshBatch = addChild(create<gpu::MeshBatch>());
    _meshBatch->setTouchable(false);
    _meshBatch->setPixelSnapping(true);
}

void BaseTextAreaRenderer::dispose()
{
    // Both the text area and the container that holds its display may dispose the renderer.
    if (std::exchange(_isDisposed, true))
        return;
    // Leaving the parent may drop the last other reference, and the base class still has to be
    // disposed after that.
    const Ref<BaseTextAreaRenderer> keepAlive = this;
    setBorder(false);
    _meshBatch->clear();
    _textBounds = {};
    removeFromParent();
    DisplayObjectContainer::dispose();
}

void BaseTextAreaRenderer::setBorder(bool border)
{
    DebugFrame::toggle(_border, border, *this, TEXT_FRAME_COLOR);
    if (_border)
        _border->resize(_textBounds.width, _textBounds.height);
}

void BaseTextAreaRenderer::validate()
{
    // The mark is cleared first, so a call to textBounds() from within updateText() or an
    // onChanged handler does not recompose again.
    if (std::exchange(_requiresRecomposition, false) && !_isDisposed)
        recompose();
}

void BaseTextAreaRenderer::recompose()
{
    _meshBatch->clear();
    // The subclass may have shifted the batch for the previous text.
    _meshBatch->setPosition(0, 0);
    updateText();
    if (_border)
        _border->resize(_textBounds.width, _textBounds.height);
    onChanged.send();
}

const Rectangle& BaseTextAreaRenderer::textBounds() const
{
    // Recomposing only catches up with changes that have already been made.
    const_cast<BaseTextAreaRenderer*>(this)->validate();
    return _textBounds;
}

gpu::DisplayObject* BaseTextAreaRenderer::hitTest(Point localPoint)
{
    // The whole text bounds take the touch, gaps between letters included.
    return acceptsTouchAt(localPoint) && textBounds().contains(localPoint) ? this : nullptr;
}

void BaseTextAreaRenderer::render(gpu::Painter& painter)
{
    validate();
    DisplayObjectContainer::render(painter);
}

} // namespace mq::display
