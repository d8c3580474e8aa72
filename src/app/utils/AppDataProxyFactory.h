/*
 * Creates plain DataProxy objects for code that knows only the IDataProxyFactory interface.
 */
#pragma once

#include "util/DataProxy.h"

namespace mq::app {

class AppDataProxyFactory final : public IDataProxyFactory {
public:
    DataProxy createDataProxy(Value value, std::string key = {}) const override
    {
        return DataProxy(std::move(value), std::move(key));
    }
};

} // namespace mq::app
