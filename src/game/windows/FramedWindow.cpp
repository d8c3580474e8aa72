/*
 * Provides the common base of the framed dialogs: a background, a title strip and builders for
 * labels, buttons and plates. A derived init() calls this one first, because the builders need the
 * cache made here and the background must exist before it can be sized. Next comes setFrameSize(),
 * then addTitle(), which reads the frame's width. Each builder adds its piece to the window, above
 * what was added before, and returns it for the dialog to place.
 */
#include "game/windows/FramedWindow.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/textureCache/TextureCache.h"
#include "game/GUI/DesignHelper.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::NativeTextArea;
using display::TextureCache;
using display::VivarLabelFactory;

namespace {

constexpr int CACHE_SIDE = 1024;
constexpr int CACHE_GAP = 2;
constexpr int TITLE_FONT_SIZE = 52;

} // namespace

void FramedWindow::init()
{
    GpuWindow::init();
    _cache = TextureCache::create(CACHE_SIDE, CACHE_SIDE, TextureCache::UNKNOWN_ELEMENT_SIZE,
                                  TextureCache::UNKNOWN_ELEMENT_SIZE, CACHE_GAP, true);
    // Added before the dialog's own pieces, so it is drawn beneath them.
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.window_bg_02()));
    DesignHelper::centerGrid(_bg);
}

// Can be called again once the contents are laid out. An existing title strip keeps the width it
// was made with.
void FramedWindow::setFrameSize(double width, double height)
{
    _baseWidth = width;
    _baseHeight = height;
    LayoutUtil::setSize(_bg, width, height);
}

void FramedWindow::addTitle(const std::string& text, int top, int height)
{
    const int stripTop = std::min(top, DesignHelper::WINDOW_BG_INNER_TOP);
    // Moving the upper edge up adds the same amount to the height, so the lower edge stays put.
    // With an inner top of 10, for example, the defaults 34 and 85 give a strip from 10 with
    // height 109, which ends at 119 = 34 + 85.
    _titleBg = addPlate(GameSYS::textures->bg.bg_txt_03(), {_baseWidth, static_cast<double>(height + top - stripTop)});
    _titleBg->setY(stripTop);
    _title = addLabel({}, TITLE_FONT_SIZE);
    setTitle(text);
}

// Needs addTitle() to have run. The text is centred anew each time because its size changes with
// its content.
void FramedWindow::setTitle(const std::string& text)
{
    _title->setText(text);
    LayoutUtil::moveToSameCenter(_title, _titleBg);
}

Ref<NativeTextArea> FramedWindow::addLabel(const std::string& text, int fontSize)
{
    const auto label = VivarLabelFactory::getDefaultLabel(_cache);
    label->setFontSize(fontSize);
    label->setText(text);
    // The window holds the label's display object, while the caller gets the label itself, through
    // which text and colour are changed.
    addChild(label->display());
    return label;
}

Ref<NativeTextArea> FramedWindow::addPlainLabel(const std::string& text, int fontSize)
{
    const auto label = VivarLabelFactory::getWithoutFiltersLabel(_cache);
    label->setColor(0x000000);
    label->setFontSize(fontSize);
    label->setText(text);
    addChild(label->display());
    return label;
}

void FramedWindow::wrapAt(NativeTextArea& label, int width, display::Align align)
{
    // With automatic width the label would follow its text, and the width set next would not hold.
    label.setAutoWidth(false);
    label.setWidth(width);
    label.setHAlign(align);
}

Ref<TextFieldButton> FramedWindow::addButton(const std::string& text, const CustomButton::ClickHandler& onClick,
                                             const ButtonSkin& skin, Point size, int fontSize)
{
    const auto button = addChild(TextFieldButton::withText(text, onClick, skin, fontSize, _cache));
    // The button gets the given size however long its text is.
    button->setBaseWidth(size.x);
    button->setBaseHeight(size.y);
    return button;
}

Ref<gpu::Image> FramedWindow::addPlate(const Ref<gpu::Texture>& texture, Point size)
{
    const auto plate = addChild(create<gpu::Image>(texture));
    DesignHelper::centerGrid(plate);
    LayoutUtil::setSize(plate, size.x, size.y);
    return plate;
}

} // namespace mq::game
