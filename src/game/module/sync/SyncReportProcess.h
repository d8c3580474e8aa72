#pragma once

#include "platform/codec/Zip.h"
#include "platform/core/Handler.h"
#include "platform/core/Value.h"

namespace mq {
class SerialProcess;
}

namespace mq::game {

class LockStepManager;

/// Gathers what a developer needs to find a desync (both sides' states, the commands and the log) into an archive,
/// saves that on the device and uploads it. The work is spread over frames; a process runs once, and keeps itself
/// alive meanwhile.
class SyncReportProcess final : public Object {
public:
    struct Contents {
        /// The client's snapshots.
        bool savedStates = true;
        /// Every step of a fresh simulation.
        bool recalculatedStates = false;
        /// Fetched from the server when not given.
        std::optional<std::vector<Value>> serverStates;
    };

    SyncReportProcess(Ref<LockStepManager> lockStep, Contents contents, const Handler<const std::string&>& onProgress);

    void execute(const Handler<>& callback);

private:
    template <class Work> void addStage(SerialProcess& chain, const char* text, Work work);
    void finish();

    void requestServerStates(const Handler<>& done);
    /// Given or fetched by the stage before any that reads them.
    const std::vector<Value>& fetchedServerStates() const;
    void gatherLocalStates(const Handler<>& done);
    void recalculate(const Handler<>& done);
    void pack(const Handler<>& done);
    void saveToDevice();
    void upload(const Handler<>& done);
    void cleanUp();
    void reportOutcome();

    // The steps of pack().
    void writeRecalculated();
    void writePack();
    void getLog(const Handler<>& done);
    void writeLog();
    void writeArchive();

    Ref<LockStepManager> _lockStep;
    Contents _contents;
    Handler<const std::string&> _onProgress;
    Handler<> _callback;
    Ref<SyncReportProcess> _self;
    Ref<SerialProcess> _chain;

    std::vector<Value> _savedStates;
    Bytes _recalculated;
    std::string _log;
    std::vector<codec::ZipEntry> _entries;
    Bytes _archive;
    bool _isSaved = false;
    bool _isUploaded = false;
};

} // namespace mq::game
