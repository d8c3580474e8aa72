/*
 * Shows the loading picture and reveals the bar's fill through a mask. init builds the parts,
 * setLayout scales and places them, and checkProgress turns the loaded share into the mask's
 * width. Between initialize and cleanup it also runs on each frame, so download progress shows
 * without a call to updateLoadingProgress.
 */
#include "app/project/MainPreloadScreen.h"

#include "platform/runtime/Runtime.h"
#include "root/LaunchConfig.h"
#include "root/view/PackagedPicture.h"
#include "util/layout/LayoutUtil.h"

namespace mq::app {

namespace {

/// As a share of the screen's height.
constexpr double BAR_TOP = 0.68;
constexpr int CAUTION_RISE = 50;

} // namespace

void MainPreloadScreen::init()
{
    _back = loadPackagedPicture("preload_background.png");
    _pbBack = loadPackagedPicture("preload_bar_empty.png");
    _pb = loadPackagedPicture("preload_bar_fill.png");
    _bound = loadPackagedPicture("preload_bar_edge.png");

    _mask = create<vec::Shape>();
    _mask->graphics().beginFill(0xFFFFFF, 0);
    // One unit in size, so that the mask's horizontal scale is its width in pixels; checkProgress
    // depends on this.
    _mask->graphics().drawRect(0, 0, 1, 1);
    _mask->graphics().endFill();
    _progress = create<vec::Sprite>();
    _progress->addChild(_pb);
    _progress->addChild(_mask);
    _progress->setMask(_mask);

    addChild(_back);
    addChild(_pbBack);
    addChild(_progress);
    addChild(_bound);
    if (LaunchConfig::instance().enabled() && !LaunchConfig::instance().isDefault()) {
        _debugMode = loadPackagedPicture("caution.png");
        addChild(_debugMode);
    }
}

void MainPreloadScreen::setLayout(int, int, int width, int height)
{
    // Measured at its own size, or the rounding of one layout would distort the next.
    _back->setScaleX(1);
    _back->setScaleY(1);
    LayoutUtil::touchFromOutside(_back, Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)});
    const double scale = _back->scaleX();
    // The horizontal scale is used for both axes, which keeps the picture's proportions.
    _back->setScaleY(scale);
    for (const Ref<vec::Bitmap>& part : {_pbBack, _pb, _bound}) {
        part->setScaleX(SCALE * scale);
        part->setScaleY(SCALE * scale);
    }

    _back->setX((width - _back->width()) / 2);
    _back->setY((height - _back->height()) / 2);
    _pbBack->setX((width - _pbBack->width()) / 2);
    _pbBack->setY(height * BAR_TOP);

    // The mask counts in the bounds of the fill, so it must not stick out while that is centred.
    _mask->setWidth(1);
    _mask->setHeight(_pb->height());
    LayoutUtil::moveToSameCenter(_progress, _pbBack, 1, 1);
    LayoutUtil::moveToSameCenterY(_bound, _pbBack);
    // The mask was narrowed to one pixel above, so the revealed width has to be restored.
    checkProgress();

    if (_debugMode)
        LayoutUtil::moveToSameCenter(_debugMode, _back, 0, -CAUTION_RISE);
}

void MainPreloadScreen::initialize()
{
    runtime::onEnterFrame().addHandler({this, &MainPreloadScreen::checkProgress});
}

void MainPreloadScreen::updateLoadingProgress(double ratio)
{
    _lastProgressRatio = ratio;
    checkProgress();
}

void MainPreloadScreen::cleanup()
{
    runtime::onEnterFrame().removeHandler({this, &MainPreloadScreen::checkProgress});
}

void MainPreloadScreen::checkProgress()
{
    // With downloads at 0.5 of a maximum of 1 and the chain at 0.7, the bar stands at (0.5 + 0.7)
    // / (1 + 1) = 0.6.
    const double ratio = std::min(1.0, (getDownloadProgress() + _lastProgressRatio) / (1 + getDownloadMaxProgress()));
    // Whole pixels, and at least one: a fill 301 pixels wide shows 150 at half progress.
    _visualProgress = std::max(1, trunc32(_pb->width() * ratio));
    _mask->setScaleX(_visualProgress);
    // A third of the edge picture overlaps the fill, and the rest lies beyond its end.
    _bound->setX(_progress->x() + _visualProgress - _bound->width() / 3);
}

} // namespace mq::app
