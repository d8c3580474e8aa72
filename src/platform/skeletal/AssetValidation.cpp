/*
 * Checks that an asset library holds together, and throws at the first thing that doesn't. The
 * atlas comes first, because its pass collects the picture names that the armatures are then
 * checked against. Each armature is checked for its slots, for the displays nested in it and for
 * its animations, and a failure there is reported with the armature's name in front.
 */
#include "platform/skeletal/AssetFile.h"

#include <fmt/format.h>
#include <set>

namespace mq::skeletal {

namespace {

constexpr int MAX_PICTURE_SIDE = 16384;
// A day in milliseconds, 86,400,000.
constexpr std::int64_t MAX_DURATION = std::int64_t{24} * 60 * 60 * 1000;
/// Building an armature builds all that is nested in it, so a small file could otherwise ask for any amount of work.
constexpr int MAX_NESTING = 16;
constexpr int MAX_NESTED_ARMATURES = 4096;

// The arguments are evaluated even when the condition holds, and formatted only when it fails.
// They must therefore be valid either way: no dereferencing of a pointer that the same call tests.
template <class... Args> void require(bool condition, fmt::format_string<Args...> problem, Args&&... args)
{
    if (!condition)
        throw AssetError(fmt::format(problem, std::forward<Args>(args)...));
}

// Adds in 64 bits, so that two large ints can't wrap round to a small sum. In a room of 100,
// offset 10 with length 90 fits and with length 91 does not.
bool fitsWithin(std::int64_t offset, std::int64_t length, std::int64_t room)
{
    return offset >= 0 && length >= 0 && offset + length <= room && room <= MAX_PICTURE_SIDE;
}

class Validator {
public:
    explicit Validator(const AssetFile& file) : _file(file) {}

    void run()
    {
        // An absent scale passes as 1; zero, negative numbers and NaN fail the comparison.
        require(_file.scale.value_or(1) > 0, "the scale is not positive");
        for (const AtlasRegion& region : _file.atlas.regions)
            checkRegion(region);
        for (const ArmatureData& armature : _file.skeleton.armatures) {
            try {
                checkArmature(armature);
            } catch (const AssetError& error) {
                // Names the armature whose turn it is, even if the trouble lies in one nested in
                // it.
                throw AssetError(fmt::format("armature '{}': {}", armature.name, error.what()));
            }
        }
    }

private:
    void checkRegion(const AtlasRegion& region)
    {
        require(_pictures.insert(region.name).second, "picture '{}' is listed twice", region.name);
        require(fitsWithin(region.x, region.width, _file.atlas.width) &&
                    fitsWithin(region.y, region.height, _file.atlas.height),
                "picture '{}' lies outside the atlas", region.name);
        require(!region.isTrimmed() || (fitsWithin(region.trimLeft, region.width, region.fullWidth) &&
                                        fitsWithin(region.trimTop, region.height, region.fullHeight)),
                "picture '{}' lies outside its untrimmed frame", region.name);
    }

    void checkArmature(const ArmatureData& armature) const
    {
        // Must come first: checkDisplayIndex uses a slot's position as an index into the skin's
        // lists.
        require(armature.skin.slots.size() == armature.slots.size(), "the skin needs one display list a slot");
        for (const SlotData& slot : armature.slots) {
            require(armature.getBoneData(slot.parent), "slot '{}' hangs on the unknown bone '{}'", slot.name,
                    slot.parent);
            checkDisplayIndex(armature, slot, slot.displayIndex);
        }
        // Starts anew for each armature in the file, which counts as the first of its own total.
        int count = 0;
        checkDisplays(armature, 0, count);
        for (const AnimationData& animation : armature.animations)
            checkAnimation(armature, animation);
    }

    void checkDisplays(const ArmatureData& armature, int depth, int& count) const
    {
        // An armature used twice is counted twice, as it is built twice. One that holds itself has
        // no end of its own, and is stopped here at depth 17 at the latest.
        require(depth <= MAX_NESTING && ++count <= MAX_NESTED_ARMATURES, "it holds itself or too many armatures");
        for (const std::vector<DisplayData>& displays : armature.skin.slots) {
            for (const DisplayData& display : displays) {
                if (display.kind == DisplayKind::Image) {
                    // Pictures are looked up only at depth 0, since a nested armature is in the
                    // skeleton's list and has its own turn there.
                    require(depth > 0 || _pictures.contains(display.name), "unknown picture '{}'", display.name);
                    continue;
                }
                const ArmatureData* child = _file.skeleton.getArmatureData(display.name);
                require(child, "unknown child armature '{}'", display.name);
                checkDisplays(*child, depth + 1, count);
            }
        }
    }

    static void checkDisplayIndex(const ArmatureData& armature, const SlotData& slot, int index)
    {
        // The position comes from the address, so `slot` must be an element of armature.slots and
        // not a copy.
        const auto& displays = armature.skin.slots[static_cast<std::size_t>(&slot - armature.slots.data())];
        // With two displays, -1, 0 and 1 pass. The signed size matters: against an unsigned one,
        // -1 would compare as a huge number.
        require(index >= -1 && index < std::ssize(displays), "slot '{}' has no display {}", slot.name, index);
    }

    static void checkAnimation(const ArmatureData& armature, const AnimationData& animation)
    {
        require(animation.duration >= 0 && animation.duration <= MAX_DURATION && animation.playTimes >= 0,
                "animation '{}' has a wrong length or play count", animation.name);
        for (const BoneTimeline& timeline : animation.boneTimelines) {
            require(armature.getBoneData(timeline.name), "animation '{}' moves the unknown bone '{}'", animation.name,
                    timeline.name);
            checkDurations(animation, timeline);
        }
        for (const SlotTimeline& timeline : animation.slotTimelines) {
            const SlotData* slot = armature.getSlotData(timeline.name);
            // Throws for a null slot before the loop below dereferences it.
            require(slot, "animation '{}' changes the unknown slot '{}'", animation.name, timeline.name);
            checkDurations(animation, timeline);
            for (const SlotFrame& frame : timeline.frames)
                checkDisplayIndex(armature, *slot, frame.displayIndex);
        }
        // Starting at 0 refuses negative times. Equal times may follow each other: 0, 300, 300
        // passes, but a 250 after them does not.
        int earliest = 0;
        for (const FrameEventData& event : animation.events) {
            require(event.time >= earliest && event.time <= animation.duration,
                    "event '{}' is out of order or outside animation '{}'", event.label, animation.name);
            earliest = event.time;
        }
    }

    template <class Frame>
    static void checkDurations(const AnimationData& animation, const TimelineData<Frame>& timeline)
    {
        require(!timeline.frames.empty(), "timeline '{}' of '{}' is empty", timeline.name, animation.name);
        std::int64_t sum = 0;
        for (const Frame& frame : timeline.frames) {
            // Tested after each frame, so the sum never runs far past the limit. It is held to
            // that limit only, not to the animation's own duration.
            sum += frame.duration;
            require(frame.duration >= 0 && sum <= MAX_DURATION, "timeline '{}' of '{}' has a wrong length",
                    timeline.name, animation.name);
        }
    }

    const AssetFile& _file;
    // Views into the names of _file, which must stay alive and unchanged while this is in use.
    std::set<std::string_view> _pictures;
};

} // namespace

void validateAssetFile(const AssetFile& file)
{
    // A new Validator for each call, so that no picture names carry over from another file.
    Validator(file).run();
}

} // namespace mq::skeletal
