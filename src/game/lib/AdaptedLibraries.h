#pragma once

#include "game/lib/ILibrary.h"
#include "game/logicServer/lib/BattleLibs.h"

namespace mq::game {

/// One of the battle's libraries as a member of the game's library list, with its own `instance()`.
template <class Base>
class AdaptedLibrary final : public SharedLibrary<AdaptedLibrary<Base>>, public Base, public ILibrary {
public:
    using SharedLibrary<AdaptedLibrary>::instance;

    explicit AdaptedLibrary(std::string name) : Base(std::move(name)) {}

    const std::string& name() const override { return Base::name(); }
    void load(const DataProxy& data) override { Base::loadData(data.value()); }
};

using BalanceAdaptedLibrary = AdaptedLibrary<battle::BalanceLibrary>;
using CardAdaptedLibrary = AdaptedLibrary<battle::CardLibrary>;
using FieldAdaptedLibrary = AdaptedLibrary<battle::FieldLibrary>;
using SpeedClassAdaptedLibrary = AdaptedLibrary<battle::SpeedClassLibrary>;
using UnitAdaptedLibrary = AdaptedLibrary<battle::UnitLibrary>;

/// The five instances together: what live and tutorial battles run on.
inline battle::BattleLibs liveBattleLibs()
{
    return {.balance = BalanceAdaptedLibrary::instance(),
            .unit = UnitAdaptedLibrary::instance(),
            .speedClass = SpeedClassAdaptedLibrary::instance(),
            .card = CardAdaptedLibrary::instance(),
            .field = FieldAdaptedLibrary::instance()};
}

} // namespace mq::game
