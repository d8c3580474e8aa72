/*
 * Turns texture names, text keys and rarities into what the screens draw, and builds the
 * backgrounds, titles and buttons that dialogs repeat. Names and keys are resolved through the
 * shared texture manager and locale at the moment of use, so both must be set up before a call.
 * For a title, addTitleBG() makes the strip and addTitle() then sizes that strip around the text.
 * The add functions attach their piece to the window at once, while getBuyForMoneyButton() returns
 * a button that the caller has to add.
 */
#include "game/GUI/DesignHelper.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "frameworks/gpu/NativeSprite.h"
#include "frameworks/gpu/TextureManager.h"
#include "game/GUI/windows/GpuWindow.h"
#include "game/gfx/TextureNames.h"
#include "game/gfx/Textures.h"
#include "game/lib/RarityLibrary.h"
#include "game/utils/TFGenerator.h"
#include "util/layout/LayoutUtil.h"

#include <numbers>

namespace mq::game::DesignHelper {

// The lookup runs at each conversion, not when the constant is built, which lets the tables in the
// header be compile-time constants that hold names.
NamedTexture::operator Ref<gpu::Texture>() const
{
    return GameSYS::textureManager->getTexture(name);
}

std::string textOf(const char* key)
{
    return AppSYS::locale->text(key);
}

void centerGrid(const Ref<gpu::Image>& image)
{
    image->setScale9Grid(Rectangle{25, 25, 2, 2});
}

void centerGridBorder(const Ref<gpu::Image>& image)
{
    image->setScale9Grid(Rectangle{20, 20, 21, 21});
}

std::optional<Rectangle> getGridByTexture(std::string_view textureName)
{
    constexpr std::pair<const char*, Rectangle> DRAWN_GRIDS[] = {
        {TEXTURE_NAMES.bg.card_info_uniqe_bg_01, {48, 175, 34, 20}},
        {TEXTURE_NAMES.bg.window_bg_01, {30, 34, 68, 60}},
        {TEXTURE_NAMES.bg.bg_txt_03, {14, 14, 5, 5}},
    };
    // Entries are copied because scaleRect() writes into the rectangle it is given and the table
    // is constant. The grid {14, 14, 5, 5} comes back as {28, 28, 10, 10}.
    for (auto [name, grid] : DRAWN_GRIDS) {
        if (name == textureName)
            return scaleRect(grid);
    }
    return std::nullopt;
}

void rotateImageV(const Ref<gpu::Image>& image)
{
    image->setPivotY(image->height());
    image->setScaleY(-1);
}

// The turned image lies above its own position: one of 100 by 40 covers x from 0 to 100 and y from
// -40 to 0.
void rotateImageH(const Ref<gpu::Image>& image)
{
    image->setPivotX(image->width());
    image->setRotation(-std::numbers::pi);
}

Ref<gpu::Texture> getBorderByRarity(int rarity)
{
    // Rarity 0 becomes index -1 and rarity 5 becomes 4; both lie outside the table of four.
    return BORDERS[rarity - 1];
}

Ref<gpu::Texture> getCardDropImg(int rarity)
{
    return CARD_DROP_IMG_FOR_RARITY[rarity - 1];
}

std::uint32_t getColorByRarity(int rarity)
{
    // std::array does not check its index, so the range is tested here. There are five colours but
    // four borders: rarity 5 gets 0x83EB4E and no border.
    return rarity >= 1 && rarity <= std::ssize(RARITY_COLORS) ? RARITY_COLORS[rarity - 1] : 0;
}

std::optional<std::string> getRarityName(int rarity)
{
    const Ref<RarityLibItem> item = RarityLibrary::instance()->getItem(rarity);
    return item ? std::optional(item->title) : std::nullopt;
}

Ref<gpu::Image> addBG(const Ref<GpuWindow>& window, const std::string& textureName)
{
    auto image = window->addChild(create<gpu::Image>(GameSYS::textureManager->getTexture(textureName)));
    image->setScale9Grid(getGridByTexture(textureName));
    image->setWidth(windowWidth);
    return image;
}

Ref<gpu::Image> addTitleBG(const Ref<GpuWindow>& window)
{
    return addBG(window, TEXTURE_NAMES.bg.bg_txt_03);
}

Ref<vec::TextField> addTitle(const Ref<GpuWindow>& window, const std::string& text, const Ref<gpu::Image>& titleBg)
{
    auto field = TFGenerator().label().fontDefault().autoSizeLeft().white().setSize(52).vivarFilters().tf();
    field->setText(text);
    const auto title = window->addChild(create<display::NativeSprite>());
    title->sprite->addChild(field);
    title->refresh();

    titleBg->setWidth(windowWidth);
    // The height is read after the text is set and the sprite refreshed; a title 60 high gives a
    // strip of 72.
    titleBg->setHeight(title->height() + 12);
    // The title is a child of the window, not of the strip, so moving the strip later does not
    // move the text.
    LayoutUtil::moveToSameCenter(title, titleBg);
    return field;
}

Ref<CustomButton> addCloseButton(const Ref<GpuWindow>& window)
{
    // close() is virtual, so a dialog that overrides it has its own version run by the button.
    return window->addChild(CustomButton::withIcon(GameSYS::textures->imgs.ico_btn_01c_close(),
                                                   {window, &GpuWindow::close}, ButtonSkin::RED_ROUND_BUTTON));
}

Ref<CustomButton> getBuyForMoneyButton(int price, std::uint32_t textColor, const CustomButton::ClickHandler& onClick,
                                       bool isCoin)
{
    const auto content = create<gpu::Sprite>();
    content->setPosition(isCoin ? 0 : -20, -5);

    const auto label = display::VivarLabelFactory::getDefaultLabel();
    label->setFontSize(52);
    label->setColor(textColor);
    label->setText(std::to_string(price));
    content->addChild(label->display());

    const auto& icons = GameSYS::textures->imgs;
    const auto icon = content->addChild(create<gpu::Image>(isCoin ? icons.ico_coin_01() : icons.ico_crystal_01()));
    LayoutUtil::moveRightOf(label, icon, -10);
    LayoutUtil::moveToSameCenterY(label, icon, 5);

    auto button = CustomButton::withIcon(content, onClick, ButtonSkin::RECT_GREEN_BUTTON);
    button->setBaseHeight(125);
    // Measured once icon and label stand side by side, since the width spans both: content 165
    // wide gives a button of 200.
    button->setBaseWidth(content->width() + 35);
    return button;
}

} // namespace mq::game::DesignHelper
