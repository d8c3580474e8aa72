#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Error.h"
#include "platform/skeletal/SkeletonData.h"

#include <optional>

namespace mq::skeletal {

/// One picture of an atlas, in the atlas's pixels. Several pictures may share their pixels.
struct AtlasRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// For a trimmed picture: the empty margin that was cut off on the left and on top, and the size before trimming.
    /// All four are 0 for a picture that is stored whole.
    int trimLeft = 0;
    int trimTop = 0;
    int fullWidth = 0;
    int fullHeight = 0;

    bool isTrimmed() const { return fullWidth > 0; }
    bool operator==(const AtlasRegion&) const = default;
};

struct AtlasData {
    int width = 0;
    int height = 0;
    std::vector<AtlasRegion> regions;
    Bytes png;

    bool operator==(const AtlasData&) const = default;
};

/// The content of a packed asset library: one skeleton and one atlas. See docs/asset-format.md.
struct AssetFile {
    SkeletonData skeleton;
    AtlasData atlas;
    /// Atlas pixels per design unit: at 0.5 a picture of 50 pixels is 100 units wide. Without it the loader decides.
    std::optional<double> scale;

    bool operator==(const AssetFile&) const = default;
};

class AssetError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "AssetError"; }
};

/// Throws AssetError when the content does not hold together (see validateAssetFile).
Bytes writeAssetFile(const AssetFile& file);

/// Throws AssetError, naming `source`, for a truncated, corrupt or inconsistent file.
AssetFile readAssetFile(ByteView bytes, std::string_view source);

/// Throws AssetError for the first name that leads nowhere, index or region out of range, or armature that holds
/// itself. The player relies on these checks and repeats none.
void validateAssetFile(const AssetFile& file);

} // namespace mq::skeletal
