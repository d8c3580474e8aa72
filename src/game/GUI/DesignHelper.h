#pragma once

#include "game/uiComponents/button/CustomButton.h"
#include "platform/gpu/Image.h"

#include <array>
#include <optional>
#include <string>

namespace mq::vec {
class TextField;
}

namespace mq::game {
class GpuWindow;
}

/// The sizes, colours and pictures that the screens share, and builders of their recurring pieces. Textures can be read
/// once the main interface has been preloaded.
namespace mq::game::DesignHelper {

/// Stands for an interface texture wherever one is expected.
struct NamedTexture {
    const char* name;

    operator Ref<gpu::Texture>() const;
};

/// Interface textures by index; an index outside the table gives none.
template <int Size> struct TextureTable {
    std::array<const char*, Size> names;

    constexpr int size() const { return Size; }
    Ref<gpu::Texture> operator[](int index) const
    {
        return index >= 0 && index < Size ? NamedTexture{names[index]} : Ref<gpu::Texture>();
    }
};

std::string textOf(const char* key);

/// Catalogue texts by index; an index outside the table gives "".
template <int Size> struct TextTable {
    std::array<const char*, Size> keys;

    constexpr int size() const { return Size; }
    std::string operator[](int index) const { return index >= 0 && index < Size ? textOf(keys[index]) : std::string(); }
};

/// Design units to one pixel of the drawn design.
inline constexpr int CURRENT_SCALE = 2;
inline constexpr int ABILITY_ITEMS_BG_WIDTH = 480;
inline constexpr int ABILITY_ITEMS_BG_HEIGTH = 150;
inline constexpr int CHEST_INFO_DROP_BG_WIDTH = 400;
inline constexpr int CHEST_INFO_DROP_BG_HEIGTH = 150;
inline constexpr int CLAN_CONTENT_PANELS_WIDTH = 1020;
inline constexpr int MESSAGE_BG_WIDTH = 1040;
inline constexpr int MAX_CLAN_MEMBERS_COUNT = 50;
/// Where the light inside of the dialog background "window_bg_02" begins. A title strip reaches up to it, so that no
/// pale line shows above the strip.
inline constexpr int WINDOW_BG_INNER_TOP = 13;
/// Milliseconds.
inline constexpr int SHARE_REPLAY_TIMEOUT = 1000;
inline constexpr double PLAYER_SCREEN_TITLE_WIDTH = 750;
inline constexpr int MAX_JOURNAL_MESSAGE_TITLE_CHARS = 20;
inline constexpr int titleTopPadding = 26;
inline constexpr int windowWidth = 1050;

/// The outer frame of every card.
inline constexpr NamedTexture COMMON_BORDER{"bg/card_br_06.png"};

// By rarity - 1.
inline constexpr TextureTable<4> BORDERS{"bg/card_br_01.png", "bg/card_br_02.png", "bg/card_br_03.png",
                                         "bg/card_br_04.png"};
inline constexpr TextureTable<4> CARD_INFO_BG{"bg/card_info_common_bg_01.png", "bg/card_info_rare_bg_01.png",
                                              "bg/card_info_uniqe_bg_01.png", "bg/card_info_legend_bg_01.png"};
inline constexpr TextureTable<4> CARD_DROP_IMG_FOR_RARITY{"imgs/ico_card_01_01.png", "imgs/ico_card_01_02.png",
                                                          "imgs/ico_card_01_03.png", "imgs/ico_card_01_03.png"};
inline constexpr std::array<std::uint32_t, 5> RARITY_COLORS{0x86D1F8, 0xFFBE00, 0xEB48EF, 0xF24130, 0x83EB4E};

inline constexpr std::array<std::uint32_t, 5> CARD_RARITY_COLORS{0xEB48EF, 0xFFBE00, 0x83EB4E, 0x75D0FD, 0xFFFFFF};
/// The icons of the three decks.
inline constexpr TextureTable<3> NUMBERS_INGS{"imgs/ico_btn_01a_deck_01.png", "imgs/ico_btn_01a_deck_02.png",
                                              "imgs/ico_btn_01a_deck_03.png"};
inline constexpr TextureTable<3> PROGRESS_TEXTURES{"bg/pb_card_lvl_03_full.png", "bg/pb_card_lvl_02_full.png",
                                                   "bg/pb_card_lvl_01_full.png"};
/// Still collecting copies; ready for the upgrade.
inline constexpr TextureTable<2> CARD_PROGRESS_TEXTURES{"bg/pb_card_01_full_01.png", "bg/pb_card_01_ful_02l.png"};

inline constexpr TextTable<4> RANKS{"clans.member", "clans.elder", "clans.leader", "clans.founder"};
inline constexpr TextTable<2> CLAN_TYPES{"screens.Clans.closed", "screens.Clans.open"};

constexpr double scaleNum(double n)
{
    return n * CURRENT_SCALE;
}
/// Scales the rectangle itself, and returns it.
constexpr Rectangle& scaleRect(Rectangle& rect)
{
    rect = {scaleNum(rect.x), scaleNum(rect.y), scaleNum(rect.width), scaleNum(rect.height)};
    return rect;
}
constexpr Rectangle scaleRect(Rectangle&& rect)
{
    return scaleRect(rect);
}

/// The nine-slice grids of plates and of card frames.
void centerGrid(const Ref<gpu::Image>& image);
void centerGridBorder(const Ref<gpu::Image>& image);
/// Only three textures have a grid of their own.
std::optional<Rectangle> getGridByTexture(std::string_view textureName);

/// Mirrors the image top to bottom in its own place.
void rotateImageV(const Ref<gpu::Image>& image);
/// A half turn about its top right corner.
void rotateImageH(const Ref<gpu::Image>& image);

// Rarities count from 1. An unknown one gives no texture, the colour 0 and no name.
Ref<gpu::Texture> getBorderByRarity(int rarity);
Ref<gpu::Texture> getCardDropImg(int rarity);
std::uint32_t getColorByRarity(int rarity);
std::optional<std::string> getRarityName(int rarity);

// Each adds a piece to the dialog and leaves it to the dialog to place it.
Ref<gpu::Image> addBG(const Ref<GpuWindow>& window, const std::string& textureName = "bg/window_bg_01.png");
Ref<gpu::Image> addTitleBG(const Ref<GpuWindow>& window);
/// Fits the strip's height to the text, and centres the text on it.
Ref<vec::TextField> addTitle(const Ref<GpuWindow>& window, const std::string& text, const Ref<gpu::Image>& titleBg);
Ref<CustomButton> addCloseButton(const Ref<GpuWindow>& window);

/// A green button that shows a price in crystals, or in coins.
Ref<CustomButton> getBuyForMoneyButton(int price, std::uint32_t textColor, const CustomButton::ClickHandler& onClick,
                                       bool isCoin = false);

} // namespace mq::game::DesignHelper
