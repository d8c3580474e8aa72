#pragma once

#include "localserver/ApiError.h"
#include "localserver/model/Account.h"
#include "localserver/net/Network.h"
#include "util/DataProxy.h"

namespace mq::server {

class Server;

/// Well-formed UTF-8 without control characters (C0, DEL and C1), whole characters dropped: what players type is
/// shown on other players' screens, where an escape or a line break would take over the layout.
std::string plainText(std::string_view text);

/// One request, as a method sees it.
class Call {
public:
    /// Takes the "response" of the answer.
    using Reply = Handler<const Value&>;

    Call(Server& owner, Value parameters, Reply reply)
        : server(owner), params(std::move(parameters)), _reply(std::move(reply))
    {
    }

    Server& server;
    /// A missing or unfit parameter throws, which refuses the request.
    const DataProxy params;
    /// The sender's device, whose signature has been checked.
    std::string pid;
    /// The account of the sender's session; 0 without one.
    int uid = 0;
    bool isAdministrator = false;
    /// 0 for a request over HTTP.
    ConnectionId connection = 0;

    const Account& player() const;
    Account& editPlayer() const;
    /// The player; refuses one who is in no clan.
    const Account& member() const;
    /// A text that a player typed, made plain (see plainText()) and cut to that many characters; empty when there is
    /// none.
    std::string text(std::string_view name, std::size_t limit) const;
    /// A parameter that is a list or an object. In a form those travel as JSON texts.
    Value tree(std::string_view name) const;
    /// The item of a library that an integer parameter names.
    template <class Library> const auto& item(const Library& library, std::string_view name = "id") const
    {
        const auto found = library.getItem(params.getInt(name));
        require(static_cast<bool>(found), "There is no item with that id");
        return *found;
    }

    /// Takes over the answering: what the method returns is then ignored.
    Reply defer() { return std::exchange(_reply, {}); }

private:
    Reply _reply;
};

/// Who may call a method.
enum class Access {
    /// Any device with a signed id, before the login too.
    Device,
    Player,
    Administrator,
};

/// Each method runs in a transaction of its own: it may throw at any point, and nothing will have changed.
struct Method {
    Access access;
    /// Gives the "response"; absent stands for an empty object.
    Handler<Call&, Value&> run;

    template <class F>
    Method(Access who, F function)
        : access(who), run(unowned([function](Call& call, Value& response) {
              if constexpr (std::is_void_v<decltype(function(call))>)
                  function(call);
              else
                  response = function(call);
          }))
    {
    }
};

using MethodTable = std::map<std::string, Method, std::less<>>;

} // namespace mq::server
