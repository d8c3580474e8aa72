#include "localserver/WebService.h"

#include "localserver/Server.h"
#include "localserver/net/Multipart.h"
#include "platform/codec/Url.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <limits>

namespace mq::server {

namespace {

constexpr const char* PROJECT = "kavra";
constexpr std::string_view ID_GENERATOR = "/kavra-and/pid.generate";
constexpr std::string_view PARAMETER_PAGE = "/kavra-and/canvas/";
constexpr std::string_view ASSET_ROOT = "/static/";
constexpr std::size_t DEVICE_ID_LENGTH = 16;
constexpr std::size_t MAX_NAME_LENGTH = 80;
/// What the server keeps of one player's uploads: the newest, the oldest giving way. The form is signed by nothing,
/// so anybody who knows a player's id can upload in that name; this bounds the disk that such a sender can take.
constexpr std::size_t MAX_KEPT_UPLOADS = 20;
constexpr std::uintmax_t MAX_KEPT_UPLOAD_BYTES = 64 << 20;

WebReply jsonReply(const char* key, const Value& content, int status = 200)
{
    return {status, "application/json", toJson(Value::object({{key, content}}))};
}

WebReply notFound()
{
    return {.status = 404, .body = "Not found"};
}

/// The last segment of a path, with or without a slash after it.
std::string methodOf(std::string_view path)
{
    if (path.ends_with('/'))
        path.remove_suffix(1);
    return std::string(path.substr(path.rfind('/') + 1));
}

/// Whether a body is JSON does not show in its content type.
Value fieldsOf(const std::string& body)
{
    return body.starts_with('{') ? parseJson(body) : codec::decodeForm(body);
}

std::string plainName(std::string_view text)
{
    std::string name(text.substr(0, MAX_NAME_LENGTH));
    for (char& character : name) {
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != '-')
            character = '_';
    }
    return name;
}

/// The uploads in the folder whose names start with `prefix` (all of them for an empty one), oldest first.
std::vector<std::filesystem::directory_entry> uploadsIn(const std::filesystem::path& folder, const std::string& prefix)
{
    std::vector<std::filesystem::directory_entry> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored) && entry.path().filename().string().starts_with(prefix))
            files.push_back(entry);
    }
    std::ranges::stable_sort(files, [](const auto& one, const auto& other) {
        return std::pair(one.last_write_time(), one.path()) < std::pair(other.last_write_time(), other.path());
    });
    return files;
}

/// A player's uploads in the folder, oldest first.
std::vector<std::filesystem::directory_entry> uploadsOf(const std::filesystem::path& folder, int uid)
{
    return uploadsIn(folder, fmt::format("{}-", uid));
}

/// Drops the oldest of `kept` until `count` files and `bytes` fit beside one more of `size` bytes; one of the same
/// name as the newcomer is replaced anyway.
void dropOldest(std::vector<std::filesystem::directory_entry> kept, const std::filesystem::path& name,
                std::uintmax_t size, std::size_t count, std::uintmax_t bytes)
{
    std::erase_if(kept, [&](const auto& entry) { return entry.path().filename() == name; });
    std::uintmax_t total = 0;
    for (const auto& entry : kept)
        total += entry.file_size();
    for (std::size_t dropped = 0; dropped < kept.size(); ++dropped) {
        if (kept.size() - dropped < count && total + size <= bytes)
            break;
        total -= kept[dropped].file_size();
        std::filesystem::remove(kept[dropped].path());
    }
}

/// Makes room for one more upload of that size: first among the player's own, then among everybody's.
void makeRoom(const std::filesystem::path& folder, int uid, const std::filesystem::path& name, std::uintmax_t size,
              std::uintmax_t allBytes)
{
    dropOldest(uploadsOf(folder, uid), name, size, MAX_KEPT_UPLOADS, MAX_KEPT_UPLOAD_BYTES);
    dropOldest(uploadsIn(folder, ""), name, size, std::numeric_limits<std::size_t>::max(), allBytes);
}

/// File times are coarser than uploads are quick: each new upload is made the newest by a little.
void markNewest(const std::filesystem::path& folder, int uid, const std::filesystem::path& file)
{
    auto stamp = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : uploadsOf(folder, uid)) {
        if (entry.path() != file)
            stamp = std::max(stamp, entry.last_write_time() + std::chrono::microseconds(1));
    }
    std::filesystem::last_write_time(file, stamp);
}

} // namespace

WebService::WebService(Server& server) : _server(server)
{
    server.network.onWebRequest.addHandler({this, &WebService::handle});
}

void WebService::handle(const WebRequest& request, const WebResponder& respond)
{
    const std::vector<std::string> pieces = split(request.target, "?");
    const std::string path = codec::urlDecode(pieces.front());
    WebReply reply;
    try {
        if (!request.isPost)
            reply = get(path, codec::decodeForm(pieces.back()));
        else if (methodOf(path) == "storage.upload")
            reply = jsonReply("response", storeUpload(request));
        else
            return _server.api.handlePost(methodOf(path), fieldsOf(request.body), respond);
    } catch (const std::exception& error) {
        reply = jsonReply("error", Api::errorRecord(error), 400);
    }
    respond(reply);
}

WebReply WebService::get(const std::string& path, const Value& query) const
{
    if (path == ID_GENERATOR)
        return jsonReply("response", generateId());
    if (path == PARAMETER_PAGE)
        return jsonReply("response",
                         Value::object({{"_game", launchParameters(DataProxy(query).getString("viewer_id"))}}));
    if (path.starts_with(ASSET_ROOT))
        return readAsset(std::string_view(path).substr(ASSET_ROOT.size()));
    return notFound();
}

Value WebService::generateId() const
{
    const std::string deviceId = randomToken(DEVICE_ID_LENGTH);
    return Value::object({{"pid", deviceId}, {"hash", _server.api.signDevice(deviceId)}});
}

Value WebService::launchParameters(const std::string& deviceId) const
{
    const Value authvars = Value::object(
        {{"viewer_id", deviceId}, {"platformId", std::string(Api::PLATFORM_PREFIX) + deviceId}, {"locale", "en"}});
    const Value game = Value::object({{"project", PROJECT},
                                      {"pid", "main"},
                                      {"protocol", "https:"},
                                      {"apiUrl", _server.webHost()},
                                      {"staticUrl", _server.webHost() + std::string(ASSET_ROOT)},
                                      {"authvars", authvars}});
    return Value::object(
        {{"game", game}, {"social", Value::object({{"viewer_id", deviceId}})}, {"admin", Value::object()}});
}

WebReply WebService::readAsset(std::string_view name) const
{
    const auto file = storage::resolveInside(_server.options.assetFolder, name);
    if (!file || !std::filesystem::is_regular_file(*file))
        return notFound();
    return {.contentType = "application/octet-stream", .body = storage::readFileAsText(*file)};
}

Value WebService::storeUpload(const WebRequest& request) const
{
    auto parts = parseMultipart(request.contentType, request.body);
    // The form carries no signature, so the sender is only known to be somebody who knows a player's id.
    const std::string deviceId = parseJson(parts["authvars"])["platformId"].toString();
    const Account* sender = _server.accounts.findByPid(std::string(Api::PLATFORM_PREFIX) + deviceId);
    require(sender && parts.contains("data"), "An upload needs a known player and data");

    const std::string_view data = parts["data"];
    require(data.size() <= std::min(MAX_KEPT_UPLOAD_BYTES, _server.options.uploadBytes), "The upload is too large");

    const std::string name =
        fmt::format("{}-{}.{}", sender->uid, plainName(parts["key"]), plainName(parts["extension"]));
    const std::filesystem::path folder = _server.options.stateFolder / "uploads";
    makeRoom(folder, sender->uid, name, data.size(), _server.options.uploadBytes);
    storage::writeFile(folder / name, asBytes(data));
    markNewest(folder, sender->uid, folder / name);
    _server.log("Stored the upload " + name);
    return Value::object({{"name", name}});
}

} // namespace mq::server
