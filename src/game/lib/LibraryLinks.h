#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace mq::codec {
class ZipArchive;
}

namespace mq::gpu {
class Texture;
}

namespace mq::game {

class CardData;

/// The player's cards, as the arena libraries link to them.
class ICardCollection {
public:
    virtual ~ICardCollection() = default;

    /// False until the cards themselves have been linked.
    virtual bool cardsLoaded() const = 0;
    /// There is one for every card of the card library, owned or not.
    virtual Ref<CardData> cardByLibID(int cardId) const = 0;
};

/// The downloaded files that library items point into.
class ILoadedContent {
public:
    virtual ~ILoadedContent() = default;

    /// None until the archive at that address has been fetched.
    virtual Ref<const codec::ZipArchive> getArchive(const std::string& url) const = 0;
    /// A picture of the asset with that name in the asset table. Throws when it has no such picture.
    virtual Ref<gpu::Texture> getTexture(const std::string& assetName, const std::string& textureName) const = 0;
};

/// What the libraries reach outside themselves. The player and the graphics assets each put themselves here.
struct LibraryLinks {
    static inline Weak<ICardCollection> cards;
    static inline Weak<ILoadedContent> content;
};

} // namespace mq::game
