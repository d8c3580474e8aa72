#pragma once

#include "util/content/loader/Content.h"

namespace mq {

namespace content {
class BaseURLLoadProcess;
}

/// Chooses how an address is loaded.
class IURLLoadProcessFactory {
public:
    virtual ~IURLLoadProcessFactory() = default;

    /// Throws for a type that it does not know.
    virtual Ref<content::BaseURLLoadProcess> createURLLoadProcess(RequestType type, const std::string& url) const = 0;
};

/// Knows pictures and clip libraries.
class DefaultURLLoadProcessFactory : public IURLLoadProcessFactory {
public:
    Ref<content::BaseURLLoadProcess> createURLLoadProcess(RequestType type, const std::string& url) const override;
};

/// Also knows the raw bytes of external asset libraries.
class AdvancedURLLoadProcessFactory final : public DefaultURLLoadProcessFactory {
public:
    Ref<content::BaseURLLoadProcess> createURLLoadProcess(RequestType type, const std::string& url) const override;
};

} // namespace mq
