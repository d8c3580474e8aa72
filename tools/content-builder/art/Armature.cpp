/*
 * Turns an armature element into the skeleton data of bones, slots, displays and timelines. Bones
 * are read first, and each adds one entry to the bones, the slots and the skin's slots, so one
 * index serves all three. Animations come second: their tracks find a bone by name, use its index
 * for the slot, and may add further displays to the skin. Errors travel up as exceptions, and the
 * entry point puts the armature's name in front of them.
 */
#include "art/Armature.h"

#include "language/Attributes.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace mq::builder {

namespace {

using namespace skeletal;

constexpr std::pair<std::string_view, Easing> EASINGS[] = {{"hold", Easing::Hold},
                                                           {"linear", Easing::Linear},
                                                           {"in", Easing::In},
                                                           {"out", Easing::Out},
                                                           {"inout", Easing::InOut}};

// Times are written in seconds and rounded to the nearest millisecond: 0.0416 becomes 42, not 41.
int millisecondsOf(pugi::xml_node element, const char* attribute)
{
    return static_cast<int>(std::lround(1000 * numberOf(element, attribute)));
}

Easing easingOf(pugi::xml_node key)
{
    // A key without an ease is linear, whereas a misspelt one is an error.
    const std::string_view name = key.attribute("ease").as_string("linear");
    for (const auto& [easingName, easing] : EASINGS) {
        if (easingName == name)
            return easing;
    }
    throw std::runtime_error(fmt::format("unknown ease '{}'", name));
}

// The transform passed in supplies whatever the element leaves out, so a key with only "rotate"
// keeps its position and scale. Angles are written in degrees and kept in radians: 90 becomes
// about 1.571.
Transform transformOf(pugi::xml_node element, Transform transform)
{
    std::tie(transform.x, transform.y) = pairOf(element, "at", {transform.x, transform.y});
    std::tie(transform.scaleX, transform.scaleY) = pairOf(element, "scale", {transform.scaleX, transform.scaleY});
    if (element.attribute("rotate"))
        transform.rotation = numberOf(element, "rotate") * std::numbers::pi / 180;
    return transform;
}

// Serves for one armature: read() moves the result out at the end.
class ArmatureReader {
public:
    explicit ArmatureReader(const Origins& origins) : _origins(origins) {}

    ArmatureData read(pugi::xml_node element)
    {
        allowChildren(element, "bone animation");
        _armature.name = textOf(element, "name");
        // Bones go first wherever they stand in the element, because a track looks its bone up in
        // the finished list.
        for (const auto bone : element.children("bone"))
            addBone(bone);
        for (const auto animation : element.children("animation"))
            addAnimation(animation);
        return std::move(_armature);
    }

private:
    void addBone(pugi::xml_node element)
    {
        const std::string name = textOf(element, "name");
        _armature.bones.push_back({name, transformOf(element, {})});
        // The skin's slot is added even for a bone that shows nothing, which keeps the three lists
        // in step. Without "show" the name is empty and the index is -1.
        const int shown = displayIndex(_armature.skin.slots.emplace_back(), element.attribute("show").value());
        _armature.slots.push_back({name, name, shown, numberOf(element, "additive", 0) != 0});
    }

    // Finds a name among one slot's displays or appends it, so a slot that shows a, then b, then a
    // again gets 0, 1 and 0. Indexes already handed out stay valid because displays are only added
    // at the end.
    int displayIndex(std::vector<DisplayData>& displays, const std::string& name) const
    {
        if (name.empty())
            return -1;
        if (const auto known = std::ranges::find(displays, name, &DisplayData::name); known != displays.end())
            return static_cast<int>(known - displays.begin());
        // The light frame player knows no pivots, so a picture's origin goes into the display's transform.
        if (const auto origin = _origins.find(name); origin != _origins.end())
            displays.push_back({name, DisplayKind::Image, {}, {-origin->second.x, -origin->second.y}});
        else
            displays.push_back({name, DisplayKind::Armature});
        return static_cast<int>(displays.size()) - 1;
    }

    void addAnimation(pugi::xml_node element)
    {
        allowChildren(element, "track event");
        AnimationData animation{textOf(element, "name"), millisecondsOf(element, "duration"),
                                numberOf(element, "loop", 0) != 0 ? 0 : 1};
        for (const auto track : element.children("track"))
            addTrack(track, animation);
        for (const auto event : element.children("event"))
            animation.events.push_back({millisecondsOf(event, "time"), textOf(event, "name")});
        // A stable sort keeps events of the same millisecond in the order in which they were
        // written.
        std::ranges::stable_sort(animation.events, {}, &FrameEventData::time);
        _armature.animations.push_back(std::move(animation));
    }

    /// Each key becomes one bone frame and one slot frame, and keeps what it does not mention from the key before it.
    void addTrack(pugi::xml_node track, AnimationData& animation)
    {
        allowChildren(track, "key");
        const std::string name = textOf(track, "bone");
        const auto bone = std::ranges::find(_armature.bones, name, &BoneData::name);
        if (bone == _armature.bones.end())
            throw std::runtime_error(fmt::format("animation {} moves the unknown bone '{}'", animation.name, name));
        const auto slot = static_cast<std::size_t>(bone - _armature.bones.begin());

        BoneTimeline poses{name};
        SlotTimeline looks{name};
        // Both frames start from the bone's resting transform and first display, and are then
        // changed key by key.
        BoneFrame pose{0, bone->transform};
        SlotFrame look{0, _armature.slots[slot].displayIndex};
        // The bone frame and the slot frame share one duration, so the two timelines stay aligned.
        // A negative one means that a key stands before its predecessor or after the animation's
        // end.
        const auto addFrames = [&](int duration) {
            if (duration < 0)
                throw std::runtime_error(
                    fmt::format("keys of '{}' in {} are out of order or past its end", name, animation.name));
            pose.duration = look.duration = duration;
            poses.frames.push_back(pose);
            looks.frames.push_back(look);
        };
        // A missing key stands for the animation's end. The last key therefore lasts until then,
        // and a track without keys becomes one frame of the whole duration.
        const auto timeOf = [&](pugi::xml_node key) { return key ? millisecondsOf(key, "time") : animation.duration; };

        // Fills the time before a late first key with the resting pose. In an animation of 1000
        // ms, keys at 200 and 600 give frames of 200, 400 and 400 ms.
        if (const int wait = timeOf(track.first_child()); wait != 0)
            addFrames(wait);
        for (const auto key : track) {
            pose.global = transformOf(key, pose.global);
            pose.easing = look.easing = easingOf(key);
            look.alpha = numberOf(key, "alpha", look.alpha);
            // An absent "show" keeps the current display, while an empty one sets -1.
            if (const auto show = key.attribute("show"))
                look.displayIndex = displayIndex(_armature.skin.slots[slot], show.value());
            // Differences of times that are already rounded add up exactly to the animation's
            // duration; rounding each length by itself could drift.
            addFrames(timeOf(key.next_sibling()) - timeOf(key));
        }
        animation.boneTimelines.push_back(std::move(poses));
        animation.slotTimelines.push_back(std::move(looks));
    }

    // Only a reference, so the caller's map must outlive the reader.
    const Origins& _origins;
    ArmatureData _armature;
};

} // namespace

ArmatureData readArmature(pugi::xml_node element, const Origins& origins)
{
    try {
        return ArmatureReader(origins).read(element);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("armature {}: {}", element.attribute("name").value(), error.what()));
    }
}

} // namespace mq::builder
