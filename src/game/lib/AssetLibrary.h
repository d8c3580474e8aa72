#pragma once

#include "game/lib/ItemLibrary.h"

namespace mq::game {

/// The addresses of one file in high and standard quality.
struct AssetQualityStruct {
    std::optional<std::string> hd;
    std::optional<std::string> sd;
};

/// One colour of an asset on each platform.
struct AssetPlatformStruct {
    AssetQualityStruct android;
    AssetQualityStruct ios;
    AssetQualityStruct desk;
};

/// A graphics asset: where its file lies for each team colour, platform and quality.
struct AssetLibItem {
    static constexpr const char* COLOR_NONE = "none";
    static constexpr const char* COLOR_RED = "red";
    static constexpr const char* COLOR_BLUE = "blue";
    static constexpr const char* PLATFORM_ANDROID = "and";
    static constexpr const char* PLATFORM_IOS = "ios";
    static constexpr const char* PLATFORM_DESKTOP = "desk";
    static constexpr const char* QUALITY_HD = "hd";
    static constexpr const char* QUALITY_SD = "sd";

    /// Entries of an unknown colour or platform are passed over.
    void load(const DataProxy& data);
    /// Nothing when the data gives no such file.
    std::optional<std::string> getUrl(std::string_view color, std::string_view platform,
                                      std::string_view quality) const;

    int id = 0;
    std::string title;
    AssetPlatformStruct none;
    AssetPlatformStruct red;
    AssetPlatformStruct blue;
    /// The colours that the data names, in its order.
    std::vector<std::string> colors;
};

class AssetLibrary final : public ItemLibrary<AssetLibrary, AssetLibItem> {
public:
    using ItemLibrary::ItemLibrary;

    void load(const DataProxy& data) override;
    bool isLoaded() const { return _isLoaded; }
    /// Of two assets with the same name, the later; none for an unknown name.
    Ref<AssetLibItem> getItemByName(std::string_view title) const;

private:
    std::map<std::string, Ref<AssetLibItem>, std::less<>> _itemsByTitle;
    bool _isLoaded = false;
};

} // namespace mq::game
