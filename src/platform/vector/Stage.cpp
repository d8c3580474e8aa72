/*
 * Keeps a bitmap of the vector objects up to date and passes input on to them. Drawing first
 * repaints the damaged pixels, then uploads what the texture lacks and draws the part in use.
 * Input goes through the mouse dispatcher or to the focused object, and a focused text field also
 * has an editor, which setFocus creates and ends.
 */
#include "platform/vector/Stage.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/Painter.h"
#include "platform/runtime/Stage.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/TextEditor.h"

#include <algorithm>

namespace mq::vec {

Stage& Stage::instance()
{
    static const Ref<Stage> stage = create<Stage>();
    return *stage;
}

void Stage::init()
{
    runtime::Stage::instance().setOverlay(this);
}

int Stage::stageWidth() const
{
    return runtime::Stage::instance().stageWidth();
}

int Stage::stageHeight() const
{
    return runtime::Stage::instance().stageHeight();
}

void Stage::setFocus(Ref<InteractiveObject> object)
{
    if (object == _focus)
        return;
    const Ref<InteractiveObject> previous = std::exchange(_focus, object);
    // _editor is emptied before end runs, so the old editor is no longer the current one by then.
    if (_editor)
        std::exchange(_editor, nullptr)->end();
    if (const auto field = object.as<TextField>())
        _editor = create<TextEditor>(field);

    if (previous)
        previous->onFocusOut.send();
    // A handler of onFocusOut may have moved the focus again, and then this object must not be
    // told that it has it.
    if (object && object == _focus)
        object->onFocusIn.send();
}

void Stage::noteRemoval(const DisplayObject& object)
{
    _vacated = _vacated.united(object._lastPaintedArea);
    // Asking the focus itself also covers the case where one of its ancestors was removed.
    if (_focus && !_focus->stage())
        setFocus(nullptr);
}

Rectangle Stage::repaint()
{
    Rectangle damage = std::exchange(_vacated, {});
    collectDamage(matrix(), damage, false);

    // Most of the time nothing is on this stage, and then it holds no pixels.
    const bool isBlank = _lastPaintedArea.isEmpty();
    const int width = isBlank ? 0 : std::min(stageWidth(), gpu::Texture::MAX_SIZE);
    const int height = isBlank ? 0 : std::min(stageHeight(), gpu::Texture::MAX_SIZE);
    // A new bitmap is empty, so all that is shown must be painted again, and the image is dropped
    // because its texture has the old size.
    if (width != _picture.width() || height != _picture.height()) {
        _picture = gpu::BitmapData(width, height);
        _image.reset();
        damage = _lastPaintedArea;
    }

    damage = enclosingPixels(damage.intersection(_picture.rect()));
    if (damage.isEmpty())
        return {};
    // Cleared first, or translucent objects would be blended over their earlier selves. The clip
    // keeps the pixels around the damage as they are.
    _picture.fillRect(damage, 0);
    Canvas canvas(_picture);
    canvas.clipTo(damage);
    paint(canvas, matrix());
    // Added up, because repaint may run several times before draw uploads the result.
    _notUploaded = _notUploaded.united(damage);
    return damage;
}

void Stage::draw(gpu::Painter& painter)
{
    repaint();
    const Rectangle shown = enclosingPixels(_lastPaintedArea.intersection(_picture.rect()));
    if (shown.isEmpty())
        return;
    if (!_image)
        _image = create<gpu::Image>(gpu::Texture::fromBitmapData(_picture));
    else if (!_notUploaded.isEmpty())
        _image->texture()->root()->uploadBitmapData(_picture, _notUploaded);
    // Holds for both cases, as a texture just made from the picture already has all of it.
    _notUploaded = {};

    _image->setPosition(shown.topLeft());
    _image->readjustSize(shown.width, shown.height);
    // In a picture of 800 by 600, a shown area at 200, 150 of 400 by 300 becomes 0.25, 0.25 of 0.5
    // by 0.5.
    _image->setTexCoords(Matrix::scaling(1.0 / _picture.width(), 1.0 / _picture.height()).transformBounds(shown));
    painter.drawObject(*_image);
}

bool Stage::handleMouse(const runtime::MouseEvent& event)
{
    // Done first, so that the press already reaches the editor of the newly focused field.
    if (event.type == runtime::MouseEvent::Type::Down)
        focusPressedField(event.position);
    if (const Ref<TextEditor> editor = _editor)
        editor->handleMouse(event);
    return _mouse.handle(event);
}

void Stage::focusPressedField(Point position)
{
    const auto field = _mouse.targetAt(position).as<TextField>();
    // A press on anything but a selectable or input field takes the focus away.
    setFocus(field && (field->selectable() || field->type() == TextFieldType::Input) ? field : nullptr);
}

bool Stage::handleWheel(const runtime::WheelEvent& event)
{
    const Ref<InteractiveObject> target = _mouse.targetAt(event.position);
    if (const auto field = target.as<TextField>(); field && field->mouseWheelEnabled())
        field->setScrollV(field->scrollV() - event.delta);

    MouseEvent wheel{.type = Mouse::Wheel, .stagePosition = event.position};
    wheel.delta = event.delta;
    wheel.modifiers = event.modifiers;
    target->dispatch(wheel);
    return target != this;
}

bool Stage::handleKey(runtime::KeyEvent& event)
{
    // Remembered before the handlers run: if one of them moves the focus, the editors differ and
    // the key is not typed into the new field.
    const Ref<TextEditor> editor = _editor;
    KeyboardEvent key{.key = event.key, .modifiers = event.modifiers};
    (_focus ? _focus : Ref<InteractiveObject>(this))->dispatch(key, event.isDown);
    if (key.isDefaultPrevented) {
        event.preventDefault();
        return false;
    }
    if (!event.isDown || !editor || editor != _editor)
        return false;
    if (event.key != runtime::Key::Back) {
        editor->handleKey(event);
        return false;
    }
    // As it closes a phone's keyboard, the back key ends the editing and nothing else.
    setFocus(nullptr);
    event.preventDefault();
    return true;
}

void Stage::handleText(const runtime::TextInputEvent& event)
{
    // The local reference keeps the editor alive even if typing leads to a change of focus.
    if (const Ref<TextEditor> editor = _editor)
        editor->type(event.text);
}

} // namespace mq::vec
