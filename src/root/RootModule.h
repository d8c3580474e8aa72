#pragma once

#include "root/BaseRootModule.h"
#include "root/Project.h"

namespace mq::app {

/// The launcher of this project, on whichever platform.
class RootModule : public BaseRootModule {
protected:
    RootModule() : BaseRootModule(KVRProject::name) {}
};

} // namespace mq::app
