#pragma once

#include <unordered_set>

namespace mq::skeletal {

class Armature;

/// The armatures that count as playing. It drives none of them: owners advance their own, each by its own kind of time.
/// An armature leaves when it is disposed or dies.
class WorldClock {
public:
    static WorldClock& clock()
    {
        static WorldClock instance;
        return instance;
    }

    void add(const Armature& armature) { _armatures.insert(&armature); }
    void remove(const Armature& armature) { _armatures.erase(&armature); }
    bool contains(const Armature& armature) const { return _armatures.contains(&armature); }

private:
    std::unordered_set<const Armature*> _armatures;
};

} // namespace mq::skeletal
