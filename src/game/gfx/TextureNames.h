#pragma once

#include "game/gfx/TextureCatalogue.h"

namespace mq::game {

// The folder and the ending are string literals joined to the member's name, which parentheses would keep apart.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define MQ_TEXTURE_NAME(folder, member, ending) static constexpr const char* member = folder #member ending;

struct ClockBlueTextureFolder_name {
    MQ_CLOCK_BLUE_TEXTURES(MQ_TEXTURE_NAME, "__dbTextures/__dbTmpmc/clock_blue/")
};

struct ClockRedTextureFolder_name {
    MQ_CLOCK_RED_TEXTURES(MQ_TEXTURE_NAME, "__dbTextures/__dbTmpmc/clock_red/")
};

struct DbTmpmcTextureFolder_name {
    ClockBlueTextureFolder_name clock_blue;
    ClockRedTextureFolder_name clock_red;
};

struct DbTexturesTextureFolder_name {
    DbTmpmcTextureFolder_name dbTmpmc;
};

struct BgTextureFolder_name {
    MQ_BG_TEXTURES(MQ_TEXTURE_NAME, "bg/")
};

struct ButtonsTextureFolder_name {
    MQ_BUTTONS_TEXTURES(MQ_TEXTURE_NAME, "buttons/")
};

struct DupsTextureFolder_name {
    MQ_DUPS_TEXTURES(MQ_TEXTURE_NAME, "dups/")
};

struct ImgsTextureFolder_name {
    MQ_IMGS_TEXTURES(MQ_TEXTURE_NAME, "imgs/")
};

struct PicTextureFolder_name {
    MQ_PIC_TEXTURES(MQ_TEXTURE_NAME, "mc/pic/")
};

struct McTextureFolder_name {
    PicTextureFolder_name pic;
};

struct MiscTextureFolder_name {
    MQ_MISC_TEXTURES(MQ_TEXTURE_NAME, "misc/")
};

#undef MQ_TEXTURE_NAME

/// The full names of the interface textures, known before anything is loaded:
/// `GameSYS::textureNames().buttons.btn_01a` is "buttons/btn_01a.png".
struct RootTextureFolder_name {
    DbTexturesTextureFolder_name dbTextures;
    BgTextureFolder_name bg;
    ButtonsTextureFolder_name buttons;
    DupsTextureFolder_name dups;
    ImgsTextureFolder_name imgs;
    McTextureFolder_name mc;
    MiscTextureFolder_name misc;
};

/// The same tree as `GameSYS::textureNames()`, for constant tables.
inline constexpr RootTextureFolder_name TEXTURE_NAMES;

} // namespace mq::game
