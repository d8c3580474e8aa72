/*
 * Counts the blocks in force and stays visible while there are any, with a loading label and, once
 * its library is loaded, an animated sign. A block with a reason is counted both in the total and
 * under its reason, so that a release can be checked against it. The total alone decides when the
 * area hides.
 */
#include "game/view/overlays/BlockArea.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/gfx/GFXAssets.h"
#include "game/utils/EnterFramer.h"
#include "game/view/DesignSpace.h"
#include "util/layout/LayoutUtil.h"
#include "util/log/ILogger.h"

namespace mq::game {

void BlockArea::init()
{
    setVisible(false);
    _hitArea = addChild(create<display::HitArea>(1, 1));
    _label = display::VivarLabelFactory::getDefaultLabel();
    _label->setFontSize(72);
    _label->setText(AppSYS::locale->getSourceText("loading").value_or("") + "...");
    addChild(_label->display());
}

void BlockArea::onResize(int width, int height)
{
    // The sprite itself is scaled, so its children are measured in design units, not in pixels.
    const Rectangle screen = designRectangle(width, height);
    setScale(designScale(height));
    _hitArea->setWidth(screen.width);
    _hitArea->setHeight(screen.height);
    layOut();
}

void BlockArea::block(const std::string& reason)
{
    // Example: two blocks for "a" and one without a reason make a total of 3 and a count of 2
    // under "a".
    if (!reason.empty())
        ++_blockStack[reason];
    ++_stack;
    setVisible(true);

    // The library may not be loaded at the first block. Later blocks try again, and until one
    // succeeds the label shows alone.
    if (!_loader)
        createLoader();
    if (_loader)
        EnterFramer::addEnterFrameUpdate({this, &BlockArea::advanceLoader});
}

void BlockArea::unBlock(const std::string& reason)
{
    // Checked before any count changes, so a release that throws leaves the blocks as they were.
    const bool isUnknownReason = !reason.empty() && !_blockStack.contains(reason);
    if (isUnknownReason) {
        Value blocks = Value::object();
        for (const auto& [blockReason, count] : _blockStack)
            blocks.set(blockReason, count);
        logger().log("block stack = ", LoggerContentType::OBJECT, blocks);
        logger().log("unblock from = " + reason);
    } else if (!reason.empty() && --_blockStack[reason] == 0) {
        // A reason at zero must leave the map, because being in it is what marks a reason as in
        // force.
        _blockStack.erase(reason);
    }
    if (isUnknownReason || _stack == 0)
        throw Error("Unblocking more than blocking");

    if (--_stack == 0) {
        EnterFramer::removeEnterFrameUpdate({this, &BlockArea::advanceLoader});
        setVisible(false);
    }
}

void BlockArea::createLoader()
{
    const auto library = GameSYS::assets->getEAL("loader75");
    if (!library)
        return;
    _loader = library->createFastArmature("mainAnim");
    addChild(_loader->display());
    _loader->animation().gotoAndPlay("0");
    // The loader can come after the last resize, so it has to be placed here.
    layOut();
}

void BlockArea::advanceLoader(const EnterFrameEvent& event)
{
    // block() registers this only once there is a loader, hence no check.
    _loader->advanceTime(event.seconds());
}

void BlockArea::layOut()
{
    LayoutUtil::moveToSameCenter(_label, _hitArea);
    if (_loader) {
        _loader->display()->setPosition(_hitArea->width() / 2, _hitArea->height() / 2.8);
        LayoutUtil::moveAbove(_label, _loader->display(), 300);
    }
}

} // namespace mq::game
