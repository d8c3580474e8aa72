/*
 * Gives the interface pictures as a tree of folder objects with one method per picture. Each
 * folder below the root registers with its parent while it is constructed and takes its path from
 * it; propagate() on the root then hands the provider to the whole tree. After that, a call such
 * as imgs.ico_coin_01() asks the provider for "imgs/ico_coin_01.png". propagate() must come before
 * the first read, since `_provider` starts null.
 */
#pragma once

#include "game/GameSYS.h"
#include "game/gfx/TextureCatalogue.h"
#include "platform/gpu/Texture.h"

namespace mq::display {
class ITextureProvider;
}

namespace mq::game {

/// A folder of the interface texture tree. It keeps no texture: every read asks the provider.
class TextureFolder {
public:
    TextureFolder(TextureFolder* parent, const char* name);
    // A parent holds raw pointers to its member folders, and a copy's pointers would still lead to
    // the original's.
    TextureFolder(const TextureFolder&) = delete;

    /// "mc/pic/"; the root gives "_root_".
    std::string getCurrentPath() const { return _path.empty() ? "_root_" : _path; }

protected:
    void propagate(const Ref<display::ITextureProvider>& provider);
    Ref<gpu::Texture> texture(const char* fileName) const;

private:
    std::string _path;
    std::vector<TextureFolder*> _folders;
    Ref<display::ITextureProvider> _provider;
};

// `folder` goes unused: the path comes from the object, not from the macro.
#define MQ_TEXTURE_ACCESSOR(folder, member, ending)                                                                    \
    Ref<gpu::Texture> member() const                                                                                   \
    {                                                                                                                  \
        return texture(#member ending);                                                                                \
    }
#define MQ_TEXTURE_FOLDER(Class, LIST)                                                                                 \
    struct Class : TextureFolder {                                                                                     \
        using TextureFolder::TextureFolder;                                                                            \
        LIST(MQ_TEXTURE_ACCESSOR, "")                                                                                  \
    }

MQ_TEXTURE_FOLDER(ClockBlueTextureFolder, MQ_CLOCK_BLUE_TEXTURES);
MQ_TEXTURE_FOLDER(ClockRedTextureFolder, MQ_CLOCK_RED_TEXTURES);
MQ_TEXTURE_FOLDER(BgTextureFolder, MQ_BG_TEXTURES);
MQ_TEXTURE_FOLDER(ButtonsTextureFolder, MQ_BUTTONS_TEXTURES);
MQ_TEXTURE_FOLDER(DupsTextureFolder, MQ_DUPS_TEXTURES);
MQ_TEXTURE_FOLDER(ImgsTextureFolder, MQ_IMGS_TEXTURES);
MQ_TEXTURE_FOLDER(PicTextureFolder, MQ_PIC_TEXTURES);
MQ_TEXTURE_FOLDER(MiscTextureFolder, MQ_MISC_TEXTURES);

#undef MQ_TEXTURE_FOLDER
#undef MQ_TEXTURE_ACCESSOR

// Holds folders rather than pictures, so the list macro does not fit.
struct DbTmpmcTextureFolder : TextureFolder {
    using TextureFolder::TextureFolder;
    // `this` is usable here because the base, with its path, is built before the members.
    ClockBlueTextureFolder clock_blue{this, "clock_blue"};
    ClockRedTextureFolder clock_red{this, "clock_red"};
};

struct DbTexturesTextureFolder : TextureFolder {
    using TextureFolder::TextureFolder;
    // Names with a double underscore are reserved in C++, so only the path has it.
    DbTmpmcTextureFolder dbTmpmc{this, "__dbTmpmc"};
};

struct McTextureFolder : TextureFolder {
    using TextureFolder::TextureFolder;
    PicTextureFolder pic{this, "pic"};
};

/// The textures of the interface library by name, once the main interface has been preloaded:
///
///     addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_coin_01()));
class RootTextureFolder : public TextureFolder {
public:
    // Without a parent the path stays empty, so the children start at "bg/", not "/bg/".
    RootTextureFolder() : TextureFolder(nullptr, "") {}

    using TextureFolder::propagate;

    DbTexturesTextureFolder dbTextures{this, "__dbTextures"};
    BgTextureFolder bg{this, "bg"};
    ButtonsTextureFolder buttons{this, "buttons"};
    DupsTextureFolder dups{this, "dups"};
    ImgsTextureFolder imgs{this, "imgs"};
    McTextureFolder mc{this, "mc"};
    MiscTextureFolder misc{this, "misc"};
};

} // namespace mq::game
