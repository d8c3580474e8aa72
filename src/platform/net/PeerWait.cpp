#include "platform/net/PeerWait.h"

namespace mq::net {

namespace {

/// On a busy machine time can pass without the peer, which may share this thread, having had a turn.
constexpr int MIN_PEER_POLLS = 50;

} // namespace

void PeerWait::begin()
{
    if (!runtime::isVirtualTime())
        return;
    _inFlight.emplace();
    _deadline = std::chrono::steady_clock::now() + patience;
    _pollsLeft = MIN_PEER_POLLS;
    runtime::onPhase(runtime::Phase::Io).addHandlerIfNotExists({this, &PeerWait::checkPatience});
}

void PeerWait::end()
{
    _inFlight.reset();
    runtime::onPhase(runtime::Phase::Io).removeHandler({this, &PeerWait::checkPatience});
}

void PeerWait::checkPatience()
{
    if (--_pollsLeft <= 0 && std::chrono::steady_clock::now() >= _deadline)
        end();
}

} // namespace mq::net
