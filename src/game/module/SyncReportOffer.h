#pragma once

#include "platform/core/Ref.h"

namespace mq::game {

class ISyncReportStore;

/// Asks whether to send or to delete a sync report that an earlier run could not upload, if there is one.
void offerUnsentSyncReport(const Ref<ISyncReportStore>& reports);

} // namespace mq::game
