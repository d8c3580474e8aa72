/*
 * Builds the constant looks of the buttons. fixedSkin() fills in what the skins share, and the
 * other helpers start from its result and change sizes, padding and layering, so a change there
 * reaches them all. CustomButton scales the glow by the face's size over underGlow.baseRect, so
 * that rectangle sets how large the glow appears around a face.
 */
#include "game/uiComponents/button/ButtonSkin.h"

namespace mq::game {

namespace {

// Filled by position in the tables below, so the order idle, over, down, disabled must be kept:
// all four are strings, and a swap would still compile.
struct FaceTextures {
    const char* idle;
    const char* over;
    const char* down;
    const char* disabled;
};

struct RectColor {
    FaceTextures face;
    const char* glow;
};

/// A grey face, for the round buttons that have no disabled look of their own.
constexpr const char* NO_LOOK = "misc/glitchTexture.png";
// Shared by the rectangular colours and the battle button, so a disabled one no longer shows its
// colour.
constexpr const char* RECT_DISABLED = "buttons/btn_03_disable.png";
constexpr const char* BLUE_ROUND_GLOW = "buttons/btn_round_b.png";
constexpr const char* YELLOW_ROUND_GLOW = "buttons/btn_round_y.png";
constexpr const char* RED_ROUND_GLOW = "buttons/btn_round_r.png";
constexpr const char* GREEN_ROUND_GLOW = "buttons/btn_round_g.png";

constexpr RectColor ORANGE_RECT{
    {"buttons/btn_03a.png", "buttons/btn_03a_over.png", "buttons/btn_03a_down.png", RECT_DISABLED},
    "buttons/btn_square_y.png"};
constexpr RectColor GREEN_RECT{
    {"buttons/btn_03b.png", "buttons/btn_03b_over.png", "buttons/btn_03b_down.png", RECT_DISABLED},
    "buttons/btn_square_g.png"};
constexpr RectColor BLUE_RECT{
    {"buttons/btn_03c.png", "buttons/btn_03c_over.png", "buttons/btn_03c_down.png", RECT_DISABLED},
    "buttons/btn_square_b.png"};
constexpr RectColor RED_RECT{
    {"buttons/btn_03d.png", "buttons/btn_03d_over.png", "buttons/btn_03d_down.png", RECT_DISABLED},
    "buttons/btn_square_r.png"};
// Borrows the blue glow.
constexpr RectColor GRAY_RECT{
    {"buttons/btn_03e.png", "buttons/btn_03e_over.png", "buttons/btn_03e_down.png", RECT_DISABLED},
    "buttons/btn_square_b.png"};

constexpr ButtonSkin fixedSkin(const char* title, const FaceTextures& face, const char* glow, int width, int height,
                               std::optional<Rectangle> grid = {})
{
    // The four looks take the full width and height as their base area. The glow's 25 x 25 means
    // that a face of 106 x 108 scales it by 106 / 25 = 4.24 across and 108 / 25 = 4.32 down.
    // fixedWidth, fixedHeight and isBottomSkin keep their default of true, so a helper that needs
    // otherwise has to clear them.
    const Rectangle base{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return {.title = title,
            .idle = {face.idle, base, grid, "IDLE"},
            .over = {face.over, base, grid, "OVER"},
            .down = {face.down, base, grid, "DOWN"},
            .disabled = {face.disabled, base, grid, "DISABLED"},
            .underGlow = {glow, {0, 0, 25, 25}, {}, "underGlow"},
            .baseWidth = width,
            .baseHeigth = height};
}

constexpr ButtonSkin smallRoundSkin(const char* title, const FaceTextures& face, const char* glow, int width)
{
    ButtonSkin skin = fixedSkin(title, face, glow, width, 88);
    // The disabled picture has the size of the large round buttons.
    skin.disabled.baseRect = {0, 0, 106, 108};
    return skin;
}

// Only the title, the idle picture and the glow tell these tabs apart. With isBottomSkin off, the
// idle look stays as the base, and the shared over, down and active pictures are laid over it.
constexpr ButtonSkin tabSkin(const char* title, const char* idle, const char* glow)
{
    ButtonSkin skin =
        fixedSkin(title, {idle, "buttons/btn_04_over.png", "buttons/btn_04_down.png", "buttons/btn_04_active.png"},
                  glow, 200, 200);
    skin.isBottomSkin = false;
    return skin;
}

constexpr ButtonSkin bigTabSkin()
{
    ButtonSkin skin = fixedSkin(
        "ROUND_BIG_RED_BOTTON_BUTTON",
        {"buttons/btn_05a.png", "buttons/btn_05_over.png", "buttons/btn_05_down.png", "buttons/btn_05_active.png"},
        RED_ROUND_GLOW, 226, 230);
    skin.isBottomSkin = false;
    // The base area keeps its size but is shifted: an origin of (-15, -17) puts the texture's
    // corner 15 to the right of the button's and 17 below it.
    skin.over.baseRect = skin.down.baseRect = {-15, -17, 226, 230};
    skin.disabled.baseRect = {-12, -14, 226, 230};
    return skin;
}

// The default grid cuts 83 x 60 into columns of 40, 4 and 39 and rows of 26, 7 and 27, of which
// the middle ones stretch.
constexpr ButtonSkin rectSkin(const char* title, const RectColor& color, int width = 83, int height = 60,
                              Rectangle grid = {40, 26, 4, 7})
{
    ButtonSkin skin = fixedSkin(title, color.face, color.glow, width, height, grid);
    skin.underGlow.baseRect = {0, 0, 105, 80};
    skin.fixedWidth = skin.fixedHeight = false;
    // Around content of 100 x 30 this makes a button of 150 x 84: 26 + 100 + 24 across and 26 + 30
    // + 28 down.
    skin.paddingLeft = 26;
    skin.paddingRigth = 24;
    skin.paddingTop = 26;
    skin.paddingBottom = 28;
    skin.changeAlpha = true;
    return skin;
}

// Saves height only: content 30 high makes 6 + 30 + 7 = 43 instead of 84, while the side padding
// stays.
constexpr ButtonSkin narrowSkin(const char* title, const RectColor& color)
{
    ButtonSkin skin = rectSkin(title, color);
    skin.paddingTop = 6;
    skin.paddingBottom = 7;
    return skin;
}

constexpr ButtonSkin battleSkin()
{
    constexpr RectColor color{{"buttons/battle_button.png", "buttons/battle_button_over.png",
                               "buttons/battle_button_down.png", RECT_DISABLED},
                              ORANGE_RECT.glow};
    // Cut into columns of 223, 5 and 222 and rows of 88, 8 and 84. The padding is that of the
    // small rectangular buttons.
    ButtonSkin skin = rectSkin("BATTLE_BUTTON", color, 450, 180, {223, 88, 5, 8});
    skin.underGlow.baseRect = {0, 0, 535, 432};
    // The disabled picture is the small buttons', so it is measured and sliced like theirs.
    skin.disabled = rectSkin(skin.title, color).disabled;
    return skin;
}

} // namespace

// constinit makes the compiler reject a skin that is not built at compile time, so static objects
// elsewhere can use the skins whatever the order of initialisation.
constinit const ButtonSkin ButtonSkin::ROUND_BUTTON =
    fixedSkin("ROUND_BUTTON", {"buttons/btn_01a.png", "buttons/btn_01a_over.png", "buttons/btn_01a_down.png", NO_LOOK},
              BLUE_ROUND_GLOW, 106, 108);
// Differs from ROUND_BUTTON, apart from its title, only in having a disabled picture of its own.
constinit const ButtonSkin ButtonSkin::SPECIAL_ROUND_BUTTON =
    fixedSkin("SPECIAL_ROUND_BUTTON",
              {"buttons/btn_01a.png", "buttons/btn_01a_over.png", "buttons/btn_01a_down.png", "buttons/btn_01d.png"},
              BLUE_ROUND_GLOW, 106, 108);
constinit const ButtonSkin ButtonSkin::ORANGE_ROUND_BUTTON = fixedSkin(
    "ORANGE_ROUND_BUTTON", {"buttons/btn_01b.png", "buttons/btn_01b_over.png", "buttons/btn_01b_down.png", NO_LOOK},
    YELLOW_ROUND_GLOW, 106, 108);
constinit const ButtonSkin ButtonSkin::RED_ROUND_BUTTON = fixedSkin(
    "RED_ROUND_BUTTON", {"buttons/btn_01c.png", "buttons/btn_01c_over.png", "buttons/btn_01c_down.png", NO_LOOK},
    RED_ROUND_GLOW, 106, 108);
constinit const ButtonSkin ButtonSkin::SMALL_RED_ROUND_BUTTON = smallRoundSkin(
    "SMALL_RED_ROUND_BUTTON", {"buttons/btn_02c.png", "buttons/btn_02c_over.png", "buttons/btn_02c_down.png", NO_LOOK},
    BLUE_ROUND_GLOW, 86);
constinit const ButtonSkin ButtonSkin::SMALL_BLUE_ROUND_BUTTON = smallRoundSkin(
    "SMALL_BLUE_ROUND_BUTTON", {"buttons/btn_02b.png", "buttons/btn_02b_over.png", "buttons/btn_02b_down.png", NO_LOOK},
    BLUE_ROUND_GLOW, 86);
constinit const ButtonSkin ButtonSkin::SMALL_GREEN_ROUND_BUTTON = smallRoundSkin(
    "SMALL_GREEN_ROUND_BUTTON",
    {"buttons/btn_02a.png", "buttons/btn_02a_over.png", "buttons/btn_02a_down.png", NO_LOOK}, GREEN_ROUND_GLOW, 88);

constinit const ButtonSkin ButtonSkin::ROUND_RED_BOTTON_BUTTON =
    tabSkin("ROUND_RED_BOTTON_BUTTON", "buttons/btn_04b.png", RED_ROUND_GLOW);
constinit const ButtonSkin ButtonSkin::ROUND_BLUE_BOTTON_BUTTON =
    tabSkin("ROUND_BLUE_BOTTON_BUTTON", "buttons/btn_04a.png", BLUE_ROUND_GLOW);
constinit const ButtonSkin ButtonSkin::ROUND_BIG_RED_BOTTON_BUTTON = bigTabSkin();

constinit const ButtonSkin ButtonSkin::RECT_ORANGE_BUTTON = rectSkin("RECT_ORANGE_BUTTON", ORANGE_RECT);
constinit const ButtonSkin ButtonSkin::RECT_GREEN_BUTTON = rectSkin("RECT_GREEN_BUTTON", GREEN_RECT);
constinit const ButtonSkin ButtonSkin::RECT_BLUE_BUTTON = rectSkin("RECT_BLUE_BUTTON", BLUE_RECT);
constinit const ButtonSkin ButtonSkin::RECT_GRAY_BUTTON = rectSkin("RECT_GRAY_BUTTON", GRAY_RECT);
constinit const ButtonSkin ButtonSkin::RECT_RED_BUTTON = rectSkin("RECT_RED_BUTTON", RED_RECT);
constinit const ButtonSkin ButtonSkin::RECT_BLUE_BUTTON_NARROW = narrowSkin("RECT_BLUE_BUTTON_NARROW", BLUE_RECT);
constinit const ButtonSkin ButtonSkin::RECT_ORANGE_BUTTON_NARROW = narrowSkin("RECT_ORANGE_BUTTON_NARROW", ORANGE_RECT);
constinit const ButtonSkin ButtonSkin::RECT_RED_BUTTON_NARROW = narrowSkin("RECT_RED_BUTTON_NARROW", RED_RECT);
constinit const ButtonSkin ButtonSkin::BATTLE_BUTTON = battleSkin();

// A reference rather than a copy, so a button with the default skin refers to the very object
// SMALL_BLUE_ROUND_BUTTON.
constinit const ButtonSkin& ButtonSkin::DEFAULT = SMALL_BLUE_ROUND_BUTTON;

} // namespace mq::game
