/*
 * Passes a visit's stages on to the screen's UI, whose showing is closed before it is cleared,
 * both on hiding and on replacement.
 */
#include "game/screens/BaseScreen.h"

namespace mq::game {

void BaseScreen::init()
{
    setUI(createUI());
    _ui->initialize(*this);
}

void BaseScreen::setUI(Ref<BaseScreenUI> ui)
{
    if (_ui) {
        removeChild(_ui);
        _ui->showing().close();
        _ui->clear();
    }
    _ui = addChild(std::move(ui));
}

void BaseScreen::prepare(const Handler<>& onReady)
{
    _ui->load();
    onReady();
}

void BaseScreen::onResize(int width, int height)
{
    _baseWidth = width;
    _baseHeight = height;
    // An inactive screen only notes the size; the onResize() after the next onShow() applies it.
    if (_isActive) {
        _ui->setScale(designScale(height));
        _ui->resize(width, height, true);
    }
}

void BaseScreen::onHide()
{
    _isActive = false;
    _showing.close();
    _ui->showing().close();
    _ui->clear();
}

} // namespace mq::game
