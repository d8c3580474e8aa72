/*
 * Builds a descriptor from the current text, size, format and options, and passes the work on to
 * the base only when it differs from the one kept; updateText() then fills the mesh batch from the
 * kept one.
 */
#include "display/components/gpu/textArea/render/NativeWrapRenderer.h"

#include "platform/core/Error.h"
#include "platform/gpu/Engine.h"

namespace mq::display {

void NativeWrapRenderer::dispose()
{
    _compositor.releaseTexture();
    _descriptor.reset();
    _renderProperties.cache.reset();
    BaseTextAreaRenderer::dispose();
}

void NativeWrapRenderer::recompose()
{
    // Read afresh each time, since a new scale makes the descriptors differ.
    _renderProperties.textureScale = gpu::Engine::contentScaleFactor();
    TextAreaDescriptor wanted(_fixedWidth, _fixedHeight, _text, _format, _renderProperties);
    if (_descriptor && _descriptor->isEquals(wanted))
        return;
    _descriptor = std::move(wanted);
    BaseTextAreaRenderer::recompose();
}

void NativeWrapRenderer::updateText()
{
    if (!_descriptor)
        throw Error("A text was drawn before it was laid out");
    _compositor.fillMeshBatch(*_meshBatch, *_descriptor);
    _textBounds = _meshBatch->measure({});
}

} // namespace mq::display
