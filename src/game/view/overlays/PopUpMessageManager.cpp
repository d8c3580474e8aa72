/*
 * Keeps one reusable message label, a dimming veil and a hint bubble on a shared layer, adding
 * them when shown and detaching them when hidden. A message ends by its timer, by hideMessage or
 * by the next message; a hint ends when a touch begins anywhere on the stage. Both are laid out in
 * design units from the rectangle that onResize stores, and a resize places them anew.
 */
#include "game/view/overlays/PopUpMessageManager.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/view/DesignSpace.h"
#include "game/view/overlays/UsualHintItem.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Touch.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

namespace {

/// The least room between a hint bubble and the screen's side.
constexpr double HINT_SCREEN_MARGIN = 10;

} // namespace

void PopUpMessageManager::init()
{
    _label = display::VivarLabelFactory::getDefaultLabel();
    _label->setFontSize(70);
    _label->setAutoWidth(false);
    _label->setHAlign(display::Align::CENTER);
    _label->setVAlign(display::Align::CENTER);
}

void PopUpMessageManager::onResize(int width, int height)
{
    _screen = designRectangle(width, height);
    _layer->setScale(designScale(height));
    layOutMessage();
    // A dismissed hint is kept for reuse but has no parent, and needs no placing until it is shown
    // again.
    if (_hint && _hint->parent())
        placeHint();
}

void PopUpMessageManager::showMessage(const std::string& text, double seconds, bool dim)
{
    // Also kills the last message's timer, which would otherwise cut this one short. It makes the
    // layer touchable too, so the setting below has to come after it.
    hideMessage();
    _layer->setTouchable(dim);
    if (dim) {
        // One black pixel at 0.6 opacity, which layOutMessage stretches over the screen.
        if (!_dimmer)
            _dimmer = create<gpu::Image>(gpu::Texture::fromColor(1, 1, 0x000000, 0.6));
        // Goes in before the label, so that the text stands above the veil.
        _layer->addChild(_dimmer);
    }
    _label->setText(text);
    _layer->addChild(_label->display());
    layOutMessage();

    if (seconds > 0)
        _pendingHide = tween::delayedCall(seconds, {this, &PopUpMessageManager::hideMessage});
}

void PopUpMessageManager::hideMessage()
{
    _layer->setTouchable(true);
    _pendingHide.kill();
    _label->display()->removeFromParent();
    if (_dimmer)
        _dimmer->removeFromParent();
}

const Ref<gpu::Sprite>& PopUpMessageManager::getDisplay() const
{
    return _label->display();
}

void PopUpMessageManager::layOutMessage()
{
    _label->setWidth(_screen.width);
    LayoutUtil::moveToSameCenterY(_label, _screen);
    if (_dimmer)
        _dimmer->readjustSize(_screen.width, _screen.height);
}

void PopUpMessageManager::showUsualHint(const std::string& title, const std::string& text,
                                        const Ref<gpu::DisplayObject>& anchor)
{
    if (!_hint)
        _hint = create<UsualHintItem>();
    // The text sets the bubble's width, which placeHint needs to keep it within the screen.
    _hint->load(title, text);
    _hintAnchor = anchor;
    placeHint();

    _layer->setTouchable(true);
    _layer->addChild(_hint);
    display::StarSYS::stage->addEventListener(gpu::TOUCH, {this, &PopUpMessageManager::onStageTouch});
}

void PopUpMessageManager::placeHint()
{
    if (const auto anchor = _hintAnchor.lock()) {
        // The hint's origin goes to the middle of the anchor's bottom edge: for an anchor of 100
        // by 40 that is (50, 40) in its own units. Once the anchor is gone, the hint stays where
        // it was.
        const Rectangle size = MeasureUtil::getRect(anchor);
        _hint->setPosition(_layer->globalToLocal(anchor->localToGlobal({size.width / 2, size.height})));
        // A long text near the screen's side would run off it: the bubble slides back in, the pointer stays.
        _hint->keepWithin(_screen.x + HINT_SCREEN_MARGIN, _screen.right() - HINT_SCREEN_MARGIN);
    }
}

void PopUpMessageManager::onStageTouch(gpu::TouchEvent& event)
{
    if (event.getTouch(display::StarSYS::stage, gpu::TouchPhase::Began)) {
        display::StarSYS::stage->removeEventListener(gpu::TOUCH, {this, &PopUpMessageManager::onStageTouch});
        _hint->removeFromParent();
    }
}

} // namespace mq::game
