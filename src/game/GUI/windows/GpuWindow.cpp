#include "game/GUI/windows/GpuWindow.h"

#include "game/GUI/windows/WindowEffects.h"
#include "game/GUI/windows/WindowsManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void GpuWindow::init()
{
    initAnimation();
    onInitCompleted();
    creationComplete();
}

void GpuWindow::initAnimation()
{
    _openFX = BasicGpuOpenAnimation::getInstance();
    _closeFX = BasicGpuCloseAnimation::getInstance();
}

void GpuWindow::creationComplete()
{
    _isCreated = true;
    onCreationComplete.send(*this);
}

void GpuWindow::close()
{
    WindowsManager::closeWindow(this);
}

void GpuWindow::preOpen()
{
    // A window may open again after it has closed, and must answer taps again then.
    setTouchable(true);
    if (_openFX)
        preAnimationHandler();
}

void GpuWindow::postOpen()
{
    if (_openFX)
        postAnimationHandler();
}

void GpuWindow::preClose()
{
    // Its buttons still show while the close effect plays; a tap then must not act a second time.
    setTouchable(false);
    if (_closeFX)
        preAnimationHandler();
}

void GpuWindow::postClose()
{
    if (_closeFX)
        postAnimationHandler();
    _showing.close();
}

void GpuWindow::centerWindow(const Rectangle& area)
{
    LayoutUtil::moveToSameCenter(this, area);
}

} // namespace mq::game
