#pragma once

namespace mq::sapi {

/// The methods of the message proxy's protocol. The client sends none of them itself; "card.buy" and "deck.choose" go
/// to the game server like any other request.
struct SAPIMethods {
    static constexpr const char* DEV_AUTHORIZE = "dev.authorize";
    static constexpr const char* DEV_SET_PING = "dev.setPing";
    static constexpr const char* DEV_SET_INITIAL_STATE = "dev.setInitialState";
    static constexpr const char* DEV_SET_VIRTUAL_PLAYER = "dev.setVirtualPlayer";
    static constexpr const char* DEV_QUIT = "dev.quit";
    static constexpr const char* DEV_START_SEARCH = "dev.startSearch";
    static constexpr const char* WORLD_INPUT = "world.input";
    static constexpr const char* CARD_BUY = "card.buy";
    static constexpr const char* DECK_CHOOSE = "deck.choose";
};

} // namespace mq::sapi
