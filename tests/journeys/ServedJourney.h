#pragma once

#include "app/project/App.h"
#include "localserver/ApiError.h"
#include "localserver/Call.h"
#include "tests/journeys/BattleJourney.h"

namespace mq::test {

/// A journey that watches, and can break, the server's methods.
class ServedJourney : public BattleJourney {
protected:
    using BattleJourney::BattleJourney;

    /// From now on the method counts its calls in `calls[method]`, and while `fails` is set it fails with an error
    /// after which the game goes on.
    void watch(const std::string& method, const bool& fails = NEVER)
    {
        const server::Method original = local->methods.at(method);
        const auto behaviour = [this, method, &fails, original](server::Call& call) {
            ++calls[method];
            if (fails)
                throw server::ApiError("UserError", app::App::ALLOWED_SAPI_ERROR);
            Value response;
            original.run(call, response);
            return response;
        };
        local->methods.insert_or_assign(method, server::Method(original.access, behaviour));
    }

    std::map<std::string, int> calls;

private:
    static constexpr bool NEVER = false;
};

} // namespace mq::test
