#pragma once

#include <glib-object.h>
#include <memory>

namespace mq::builder {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

/// Owns an object of Pango or librsvg.
template <class T> using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

} // namespace mq::builder
