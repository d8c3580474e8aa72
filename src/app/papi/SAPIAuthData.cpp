/*
 * Builds the request's parameters from the known fields, treating an empty text as unknown.
 */
#include "app/papi/SAPIAuthData.h"

namespace mq::app {

Value SAPIAuthData::toParams() const
{
    Value params = Value::object();
    const auto setText = [&](const char* key, std::string_view text) {
        if (!text.empty())
            params.set(key, text);
    };
    // An empty but present list is sent as an empty array, unlike an absent one. In the same way a
    // friendCount of 0 is sent.
    if (appFriendPIDs)
        params.set("friends", Value::arrayOf(*appFriendPIDs));
    setText("firstName", firstName);
    setText("lastName", lastName);
    setText("birthdate", birthInfo);
    setText("sex", sex ? sex->sapiName() : "");
    setText("avatar", avatar);
    setText("country", country);
    setText("city", city);
    if (friendCount != -1)
        params.set("friendsCount", friendCount);
    return params;
}

} // namespace mq::app
