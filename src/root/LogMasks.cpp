/*
 * Strips "pidsig" and "ssig" from an object two levels down and leaves its other members for the
 * log. The three public functions differ just in the path they look at.
 */
#include "root/LogMasks.h"

#include "util/ObjUtil.h"

namespace mq::app {

namespace {

Value withMember(const Value& object, std::string_view key, Value value)
{
    Value copy = ObjUtil::createObjectCopy(object);
    copy.set(key, std::move(value));
    return copy;
}

Value withoutSignatures(const Value& object, std::string_view branch, std::string_view holder)
{
    // With neither signature present, the object goes back without any copying. Otherwise the
    // holder, its branch and the outer object are each copied, since a change to any of them would
    // show in the caller's data.
    const Value& signedPart = object[branch][holder];
    if (!signedPart.has("pidsig") && !signedPart.has("ssig"))
        return object;
    Value rest = ObjUtil::createObjectCopy(signedPart);
    rest.remove("pidsig");
    rest.remove("ssig");
    return withMember(object, branch, withMember(object[branch], holder, rest));
}

} // namespace

Value hidePidSig(const Value& vars)
{
    return withoutSignatures(vars, "game", "authvars");
}

Value maskRequest(const Value& request)
{
    return withoutSignatures(request, "authData", "authvars");
}

Value maskAnswer(const Value& answer)
{
    // The inner call's result feeds the outer one, so both holders end up masked.
    return withoutSignatures(withoutSignatures(answer, "response", "authvars"), "response", "user");
}

} // namespace mq::app
