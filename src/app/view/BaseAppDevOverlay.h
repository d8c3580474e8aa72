#pragma once

#include "platform/core/Value.h"
#include "platform/vector/TextField.h"

namespace mq::app {

/// The label of a developer build, from the launch parameters' `clientDev`. A click takes it away.
class BaseAppDevOverlay final : public vec::TextField {
public:
    explicit BaseAppDevOverlay(Value clientDev) : _clientDev(std::move(clientDev)) {}

private:
    void init() override;

    Value _clientDev;
};

} // namespace mq::app
