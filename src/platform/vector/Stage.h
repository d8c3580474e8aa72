#pragma once

#include "platform/gpu/BitmapData.h"
#include "platform/runtime/StageLayer.h"
#include "platform/vector/DisplayObjectContainer.h"
#include "platform/vector/MouseDispatcher.h"

namespace mq::gpu {
class Image;
}

namespace mq::vec {

class TextEditor;

/// The top of the vector list, laid over the GPU list in the window's pixels. Only what has changed is painted again.
///
/// It hears all input first and is itself the target of what hits none of its objects. A press or a wheel turn on one
/// of its objects does not reach the GPU list.
class Stage final : public DisplayObjectContainer, public runtime::StageLayer {
public:
    static Stage& instance();

    int stageWidth() const;
    int stageHeight() const;
    Point pointerPosition() const { return _mouse.position(); }

    /// Where keys go; with none they go to the stage. A press moves the focus to the text field under it or takes it
    /// away, before anybody hears of the press. An object that leaves the stage loses it.
    const Ref<InteractiveObject>& focus() const { return _focus; }
    void setFocus(Ref<InteractiveObject> object);

    /// Brings picture() up to date and returns the pixels that were painted for that.
    Rectangle repaint();
    const gpu::BitmapData& picture() const { return _picture; }

    void draw(gpu::Painter& painter) override;
    bool handleMouse(const runtime::MouseEvent& event) override;
    bool handleKey(runtime::KeyEvent& event) override;
    bool handleWheel(const runtime::WheelEvent& event) override;
    void handleText(const runtime::TextInputEvent& event) override;
    bool wantsHandCursor() const override { return _mouse.isOverButton(); }

private:
    friend class DisplayObjectContainer;

    void init() override;
    Rectangle ownBounds() const override { return {}; }
    void paintOwnContent(Canvas&) const override {}

    void noteRemoval(const DisplayObject& object);
    void focusPressedField(Point position);

    MouseDispatcher _mouse{*this};
    Ref<InteractiveObject> _focus;
    /// While the focus is a text field.
    Ref<TextEditor> _editor;

    gpu::BitmapData _picture;
    Ref<gpu::Image> _image;
    /// Where objects were that have left since the last painting.
    Rectangle _vacated;
    /// What the picture has and the image's texture lacks.
    Rectangle _notUploaded;
};

} // namespace mq::vec
