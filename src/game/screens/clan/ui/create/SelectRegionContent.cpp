/*
 * Shows a column of region buttons that scrolls and fades out toward the bottom, and reports a tap
 * by the button's place in the column. init() sets up the scroller and the label layer, then calls
 * the virtual createRegions(), where a subclass adds its buttons and the base refreshes the
 * scroller. The two subclasses make different columns, so an index from one does not mean the same
 * region in the other. Each registers itself as the sole instance of its class.
 */
#include "game/screens/clan/ui/create/SelectRegionContent.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/lib/RegionLibrary.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "platform/gpu/RenderLayer.h"
#include "util/Errors.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int CACHE_SIDE = 2048;
constexpr int WINDOW_TOP = 20;
/// The scroll window is this much shorter than the picker.
constexpr int WINDOW_SHORTFALL = 350;
constexpr int FADE_END = 300;
constexpr int FADE_LENGTH = 200;

} // namespace

// With height 1000, a button whose top is at 600 gets (1000 - 300 - 600) / 200 = 0.5.
double regionButtonAlpha(double top, double height)
{
    return std::clamp((height - FADE_END - top) / FADE_LENGTH, 0.0, 1.0);
}

void SelectRegionContent::init()
{
    _hitArea = addChild(create<display::HitArea>(1, 1));
    _cache = TextureCache::create(CACHE_SIDE, CACHE_SIDE);
    _labelLayer = create<gpu::RenderLayer>("SelectRegion");
    _contentPlace = addChild(create<gpu::Sprite>());
    _scroller = create<TBScrollerGpu>(_contentPlace, Rectangle{0, WINDOW_TOP, 1, 1}, this, this);
    _scroller->addReceiver(this);
    _scroller->refresh();
    TextureCache::suspendAllCaches();
    createRegions();
    TextureCache::resumeAllCaches();
    addChild(_labelLayer);
}

void SelectRegionContent::createRegions()
{
    // Runs after the subclass has added its buttons, so the scroller is refreshed with the full
    // column in place; the refresh in init() came while it was still empty.
    _scroller->refresh();
}

void SelectRegionContent::activate(ShowingScope& picking)
{
    _scroller->activate(picking);
}

void SelectRegionContent::addButton(const std::string& text)
{
    const auto label = display::VivarLabelFactory::getDefaultLabel(_cache);
    label->setRenderLayer(_labelLayer);
    label->setText(text);
    const auto button = _contentPlace->addChild(CustomButton::withIcon(
        label->display(), {this, &SelectRegionContent::onButtonClick}, ButtonSkin::RECT_GRAY_BUTTON));
    button->setBaseWidth(BUTTON_WIDTH);
    button->setBaseHeight(BUTTON_HEIGTH);
    // Tops fall at 0, 142, 284 and so on: 130 of button and 12 of padding.
    button->setY(_buttons.empty() ? 0 : _buttons.back()->y() + BUTTON_HEIGTH + PADDING);
    _buttons.push_back(button);
}

void SelectRegionContent::onButtonClick(CustomButton& button)
{
    const auto found = std::ranges::find(_buttons, &button, [](const auto& entry) { return entry.get(); });
    if (found != _buttons.end())
        onRegionSelect.send(static_cast<int>(found - _buttons.begin()));
}

void SelectRegionContent::resize(int width, int height)
{
    // The fade reads the hit area's height, so the size is set before
    // updateCurrentContentAlphas().
    LayoutUtil::setSize(_hitArea, width, height);
    _contentPlace->setX((width - BUTTON_WIDTH) / 2.0);
    setMask(Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)});
    updateCurrentContentAlphas();
    _scroller->bound = Rectangle{0, WINDOW_TOP, static_cast<double>(width),
                                 static_cast<double>(std::max(height - WINDOW_SHORTFALL, 1))};
    _scroller->refresh();
}

void SelectRegionContent::updateCurrentContentAlphas()
{
    for (const auto& button : _buttons) {
        const double top = trunc32(button->y() + _contentPlace->y());
        const double alpha = regionButtonAlpha(top, _hitArea->height());
        button->setAlpha(alpha);
        // With a base height of 130, a button at top -130 still counts as visible and one at -131
        // does not.
        button->setVisible(alpha > 0 && top + button->baseHeight() >= 0);
    }
}

void SelectRegionContent::firstShow()
{
    _contentPlace->setY(0);
    updateCurrentContentAlphas();
}

CreateSelectRegionContent::CreateSelectRegionContent()
{
    // A throw here leaves the first instance registered, because the destructor does not run for
    // an object whose constructor failed.
    if (_instance)
        throw SingletonError();
    _instance = this;
}

CreateSelectRegionContent::~CreateSelectRegionContent()
{
    _instance = nullptr;
}

void CreateSelectRegionContent::createRegions()
{
    for (const auto& region : RegionLibrary::instance()->list())
        addButton(region->title);
    SelectRegionContent::createRegions();
}

SearchSelectRegionContent::SearchSelectRegionContent()
{
    if (_instance)
        throw SingletonError();
    _instance = this;
}

SearchSelectRegionContent::~SearchSelectRegionContent()
{
    _instance = nullptr;
}

void SearchSelectRegionContent::createRegions()
{
    // This extra button takes index 0, so the region at place 2 of the library list sends 3 here
    // and 2 from CreateSelectRegionContent.
    addButton(DesignHelper::textOf("screens.Clans.Search.defaultRegionName"));
    for (const auto& region : RegionLibrary::instance()->list())
        addButton(region->title);
    SelectRegionContent::createRegions();
}

} // namespace mq::game
