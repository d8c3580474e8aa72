#pragma once

#include "platform/core/Value.h"

namespace mq::game {

/// The developer tools' switches that outlive a run: the battle cheat panel's and the unit editor's last unit.
class CheatSettings {
public:
    /// The local store that the cheat panel and the unit editor share.
    static constexpr const char* STORE_NAME = "debugSettings";

    /// Whether the battle screen picks units under the pointer.
    bool selectMode = false;
    /// Whether the HUD shows the health bars and deploy clocks.
    bool hud = true;
    /// The unit kind that the unit editor opened last; 0 for none.
    int lastEditedUnit = 0;

    /// Read from the store at the first call. A stored key that the record lacks ends the reading there.
    static CheatSettings& getInstance();
    /// Writes the whole record under "settings".
    void save() const;

    Value toJSON() const;
    /// False at the first member that is unknown or of the wrong kind; those before it are taken.
    bool read(const Value& stored);
};

} // namespace mq::game
