#include "frameworks/gpu/TextureManager.h"

#include "platform/core/Error.h"

#include <gmock/gmock.h>

namespace mq::display {
namespace {

using testing::ElementsAre;

struct OneTextureLibrary : ITextureProvider {
    OneTextureLibrary(std::string libraryName, std::vector<std::string> textureNames)
        : title(std::move(libraryName)), names(std::move(textureNames))
    {
    }

    std::string name() const override { return title; }
    // The prefix is ignored here, so the filtering seen in the test is the manager's own work.
    std::vector<std::string> getNames(std::string_view, std::vector<std::string>) const override { return names; }
    // One texture serves for every name, which lets the test tell by identity which library
    // answered.
    Ref<gpu::Texture> getTexture(const std::string&) override { return texture; }

    std::string title;
    std::vector<std::string> names;
    Ref<gpu::Texture> texture = gpu::Texture::empty(1, 1);
};

TEST(TextureManager, RefusesADuplicateMidwayUnlessToldToLetTheLastOneWin)
{
    const auto main = create<OneTextureLibrary>("Main", std::vector<std::string>{"dups/a", "bg/b"});
    const auto extra = create<OneTextureLibrary>("Extra", std::vector<std::string>{"dups/c", "bg/b", "late"});
    TextureManager manager;
    manager.registerProvider(main);
    EXPECT_THAT([&] { manager.registerProvider(extra); },
                testing::ThrowsMessage<Error>("Texture name 'bg/b' exists in both Main and Extra"));
    EXPECT_EQ(manager.getTexture("bg/b"), main->texture);
    EXPECT_FALSE(manager.hasTexture("late"));
    EXPECT_THROW(manager.getTexture("late"), Error);
    // "dups/c" came before the clash on "bg/b" and was kept. The list passed in stays at the front
    // of the result.
    EXPECT_THAT(manager.getNames("dups/", {"held"}), ElementsAre("held", "dups/a", "dups/c"));
    EXPECT_THAT(manager.getNamesWithMeta("dups/"),
                ElementsAre(TextureMeta{"dups/a", "Main"}, TextureMeta{"dups/c", "Extra"}));

    TextureManager::ignoreDuplicates = true;
    manager.registerProvider(extra);
    EXPECT_EQ(manager.getTexture("bg/b"), extra->texture);
    // The four are dups/a, bg/b, dups/c and late; registering the same library again replaces its
    // earlier entry and adds no second one.
    EXPECT_EQ(manager.getNames().size(), 4u);
}

} // namespace
} // namespace mq::display
