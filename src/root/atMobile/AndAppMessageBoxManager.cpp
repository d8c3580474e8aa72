/*
 * Shows one error picture, centred at the bottom of the stage, whatever the content, and returns
 * no handle.
 */
#include "root/atMobile/AndAppMessageBoxManager.h"

#include "platform/vector/Stage.h"
#include "root/papi/atMobile/AndCorePAPI.h"
#include "root/view/PackagedPicture.h"

namespace mq::app {

void AndAppMessageBoxManager::init()
{
    _picture = loadPackagedPicture("error.png");
    addChild(_picture);
    onMouse(vec::Mouse::Click).addHandler([] { AndCorePAPI::instance()->restartApplication(); });
}

MessageBoxHandle AndAppMessageBoxManager::showMessageBox(const MessageBoxContent&)
{
    // Already on the stage: a further request changes nothing.
    if (stage())
        return nullptr;
    vec::Stage& screen = vec::Stage::instance();
    if (_picture->width() > screen.stageWidth()) {
        _picture->setWidth(screen.stageWidth());
        // Keeps the proportions: 800 wide on a stage of 400 gives 0.5 both ways. Placing comes
        // afterwards, as it uses the scaled size.
        _picture->setScaleY(_picture->scaleX());
    }
    _picture->setX((screen.stageWidth() - _picture->width()) / 2);
    _picture->setY(screen.stageHeight() - _picture->height());
    screen.addChild(this);
    return nullptr;
}

} // namespace mq::app
