/*
 * Answers requests by name from a table of definitions that the constructor receives together with
 * a separately held root class. Callers can test or list names, take a class, or have an instance
 * made of it. Pixel lookups are the non-const part, since the object holds a map of bitmaps by
 * name beside the definitions.
 */
#pragma once

#include "platform/core/Bytes.h"
#include "util/content/clip/ClipLib.h"

namespace mq {

/// A clip library over the definitions of a loaded file.
class ClipLibObject final : public ClipLib {
public:
    /// The loaded file, when the request asked to keep it.
    Ref<const Bytes> data;

    ClipLibObject(Ref<const ClipClass> rootClass, ClipDomain domain, std::string sourceURL, Ref<const Bytes> data = {});

    const std::string& sourceURL() const override { return _sourceURL; }

    bool hasDefinition(std::string_view name) const override { return _domain.contains(name); }
    Ref<const ClipClass> getClass(std::string_view name) const override;
    std::vector<std::string> getDefinitionNames() const override;

    Ref<vec::Sprite> createSimpleButton(std::string_view name) const override;
    Ref<audio::Sound> createSound(std::string_view name) const override;
    Ref<vec::Sprite> createSprite(std::string_view name) const override;
    Ref<vec::MovieClip> createMC(std::string_view name) const override;
    Ref<vec::Sprite> createRootSprite() const override;

    Ref<gpu::BitmapData> getBitmapData(std::string_view name, bool cache = true) override;
    Ref<vec::Bitmap> createBitmap(std::string_view name, bool smoothing = false, bool cache = true) override;
    Ref<vec::DisplayObject> createDisplayObject(std::string_view name = {}, bool smoothing = false,
                                                bool cache = true) override;

private:
    // The member pointer admits only const makers of `ClipClass` without arguments, so the name,
    // the accepted kinds and the maker together describe one creation.
    template <class T>
    Ref<T> instantiate(std::string_view name, std::initializer_list<ClipClass::Kind> kinds,
                       Ref<T> (ClipClass::*make)() const) const;
    void reportLinkageError(std::string_view name, const std::exception& error) const;

    Ref<const ClipClass> _rootClass;
    ClipDomain _domain;
    std::string _sourceURL;
    // The transparent comparator `std::less<>` lets a `string_view` be looked up without building
    // a temporary `std::string`.
    std::map<std::string, Ref<gpu::BitmapData>, std::less<>> _bitmapData;
};

} // namespace mq
