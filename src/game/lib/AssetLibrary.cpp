/*
 * Turns the asset table into records that hold one file address per team colour, platform and
 * quality, and finds those records by name. Two helpers map a colour word and a platform word to
 * member pointers. Both the loader and the address lookup go through them, so the two accept the
 * same words. The library lets its base class build the records first and then indexes them by
 * title.
 */
#include "game/lib/AssetLibrary.h"

namespace mq::game {

namespace {

// A null pointer stands for an unknown word, so callers test the result before they apply it.
AssetPlatformStruct AssetLibItem::* colorMember(std::string_view color)
{
    if (color == AssetLibItem::COLOR_NONE)
        return &AssetLibItem::none;
    if (color == AssetLibItem::COLOR_RED)
        return &AssetLibItem::red;
    return color == AssetLibItem::COLOR_BLUE ? &AssetLibItem::blue : nullptr;
}

AssetQualityStruct AssetPlatformStruct::* platformMember(std::string_view platform)
{
    if (platform == AssetLibItem::PLATFORM_ANDROID)
        return &AssetPlatformStruct::android;
    if (platform == AssetLibItem::PLATFORM_IOS)
        return &AssetPlatformStruct::ios;
    return platform == AssetLibItem::PLATFORM_DESKTOP ? &AssetPlatformStruct::desk : nullptr;
}

} // namespace

void AssetLibItem::load(const DataProxy& data)
{
    title = data.getString("name");
    id = data.getInt("id");
    for (const DataProxy& variant : data.getList("data")) {
        const std::string colorName = variant.getString("color");
        const auto color = colorMember(colorName);
        // Tested before the push, so `colors` holds only names that have a member here.
        if (!color)
            continue;
        colors.push_back(colorName);
        for (const DataProxy& entry : variant.getList("files")) {
            if (const auto platform = platformMember(entry.getString("platform"))) {
                // Writes both qualities at once: a later entry for the same colour and platform
                // replaces the earlier pair whole.
                this->*color.*platform = {.hd = entry.getStringOrNull("files.hd", true),
                                          .sd = entry.getStringOrNull("files.sd", true)};
            }
        }
    }
}

std::optional<std::string> AssetLibItem::getUrl(std::string_view color, std::string_view platform,
                                                std::string_view quality) const
{
    const auto ofColor = colorMember(color);
    const auto ofPlatform = platformMember(platform);
    if (!ofColor || !ofPlatform)
        return {};
    // For "red", "and" and "hd" the two pointers lead to `red.android`, and its `hd` is returned.
    const AssetQualityStruct& files = this->*ofColor.*ofPlatform;
    if (quality == QUALITY_HD)
        return files.hd;
    return quality == QUALITY_SD ? files.sd : std::nullopt;
}

void AssetLibrary::load(const DataProxy& data)
{
    ItemLibrary::load(data);
    _itemsByTitle.clear();
    // Walks `list()` rather than `items()`: a record whose id is repeated later is gone from
    // `items()`, but can still be found by its own name.
    for (const auto& item : list())
        _itemsByTitle[item->title] = item;
    // Set last, so a first load that throws leaves the table marked as not loaded.
    // `CardUnlocks::canLink` relies on this flag.
    _isLoaded = true;
}

Ref<AssetLibItem> AssetLibrary::getItemByName(std::string_view title) const
{
    const auto found = _itemsByTitle.find(title);
    return found == _itemsByTitle.end() ? nullptr : found->second;
}

} // namespace mq::game
