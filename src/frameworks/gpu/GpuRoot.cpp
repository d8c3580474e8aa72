/*
 * Publishes itself as StarSYS::rootSprite before the callback runs, which may need it.
 */
#include "frameworks/gpu/GpuRoot.h"

#include "frameworks/gpu/StarSYS.h"

namespace mq::display {

void GpuRoot::init()
{
    StarSYS::rootSprite = this;
    _onCreated();
}

} // namespace mq::display
