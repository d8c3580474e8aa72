#pragma once

#include "platform/skeletal/SkeletonData.h"

#include <map>
#include <pugixml.hpp>

namespace mq::builder {

/// The origin of each picture of a library, by name.
using Origins = std::map<std::string, Point>;

/// Reads an expanded `<armature>` element. Each bone gets one slot of its name; a shown name that is no picture is
/// taken for a child armature.
skeletal::ArmatureData readArmature(pugi::xml_node element, const Origins& origins);

} // namespace mq::builder
