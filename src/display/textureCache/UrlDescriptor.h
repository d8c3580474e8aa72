/*
 * A cache key that holds one string: two keys are equal when both are of this class and their
 * strings match, and the hash comes from that same string, so equal keys hash alike.
 */
#pragma once

#include "display/textureCache/BaseDescriptor.h"

#include <string>

namespace mq::display {

/// Names a cached picture.
class UrlDescriptor final : public BaseDescriptor {
public:
    explicit UrlDescriptor(std::string url) : _url(std::move(url)) {}

    const std::string& url() const { return _url; }

    bool isEquals(const BaseDescriptor& other) const override
    {
        const auto* named = dynamic_cast<const UrlDescriptor*>(&other);
        return named && named->_url == _url;
    }
    std::size_t hash() const override { return std::hash<std::string>()(_url); }
    Ref<BaseDescriptor> clone() const override { return create<UrlDescriptor>(_url); }

private:
    std::string _url;
};

} // namespace mq::display
