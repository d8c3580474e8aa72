#pragma once

#include "game/module/BattleModes.h"
#include "platform/core/Bytes.h"

namespace mq::game {

/// The one sync report that the device keeps until it has been uploaded.
class SyncReportStore final : public ISyncReportStore {
public:
    /// False when it could not be written.
    static bool save(ByteView archive);
    static void upload(const Bytes& archive, const Handler<bool>& callback);

    bool hasUnuploadedDump() const override;
    void tryReuploadLastDump(const Handler<bool>& callback) override;
    void deleteLastDump() override;
};

} // namespace mq::game
