#pragma once

#include "game/gfx/TextureCatalogue.h"

// Calls X(folder, member, ending) for every picture of the library "Main", whatever its folder. `folder` is the path
// of its folder in the texture trees.
#define MQ_EVERY_TEXTURE(X)                                                                                            \
    MQ_CLOCK_BLUE_TEXTURES(X, dbTextures.dbTmpmc.clock_blue)                                                           \
    MQ_CLOCK_RED_TEXTURES(X, dbTextures.dbTmpmc.clock_red)                                                             \
    MQ_BG_TEXTURES(X, bg)                                                                                              \
    MQ_BUTTONS_TEXTURES(X, buttons)                                                                                    \
    MQ_DUPS_TEXTURES(X, dups)                                                                                          \
    MQ_IMGS_TEXTURES(X, imgs)                                                                                          \
    MQ_PIC_TEXTURES(X, mc.pic)                                                                                         \
    MQ_MISC_TEXTURES(X, misc)
