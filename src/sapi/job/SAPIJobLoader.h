#pragma once

#include "sapi/job/SAPIJob.h"

namespace mq::sapi {

/// A transport. It carries one job at a time; loading another abandons the first.
class SAPIJobLoader : public Object {
public:
    /// Receives a record of what is sent, for the log.
    using SendHandler = Handler<const Value&>;

    explicit SAPIJobLoader(std::string_view name) : _name(name) {}

    std::string_view name() const { return _name; }

    /// Stores the envelope or the error in the job and then calls `onLoaded`: once, and never from within this call.
    virtual void load(const Ref<SAPIJob>& job, const Handler<>& onLoaded, const SendHandler& onSend) = 0;

    virtual bool initialized() const { return true; }
    virtual bool available() const { return true; }
    /// Called whenever either of the two may have changed; an empty handler takes the earlier one away.
    virtual void setInitHandler(const Handler<>&) {}

protected:
    /// Drops the job and reports its end.
    void endJob()
    {
        _job.reset();
        std::exchange(_onLoaded, {})();
    }

    Ref<SAPIJob> _job;
    Handler<> _onLoaded;

private:
    std::string_view _name;
};

} // namespace mq::sapi
