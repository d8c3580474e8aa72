#include "platform/net/HttpLoader.h"

#include "platform/codec/CodecError.h"
#include "platform/core/Text.h"
#include "platform/runtime/Settings.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <fcntl.h>

#include <algorithm>
#include <map>

namespace mq::net {

namespace {

constexpr long HTTP_CONNECT_TIMEOUT_SECONDS = 30;
constexpr long HTTP_STALL_TIMEOUT_SECONDS = 60;
constexpr long MAX_HTTP_REDIRECTS = 5;
/// Transfers are served once a frame, so each turn has to take a large bite.
constexpr long HTTP_BUFFER_SIZE = 512L * 1024;
constexpr int FIRST_ERROR_STATUS = 400;
/// A burst of downloads that can wait, to one host (a start's or a replay's pictures), goes over this many connections,
/// kept alive for the next requests, and the rest wait for one of them. Each new connection costs a TLS handshake on
/// both sides, the most costly part of a small download; a few connections still overlap one answer's wait with
/// another's.
constexpr int MAX_TRANSFERS_PER_HOST = 4;

CURLM* multiHandle()
{
    static CURLM* const handle = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return handle;
}

/// The TLS sessions of all transfers: a new connection to a host that one has been made to resumes its session
/// instead of a whole handshake, which costs both sides a signature or its check, and a start's burst of downloads
/// opens several. Sessions are only taken up under the settings they were made with.
CURLSH* sharedSessions()
{
    static CURLSH* const share = [] {
        multiHandle();
        CURLSH* const made = curl_share_init();
        curl_share_setopt(made, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        return made;
    }();
    return share;
}

std::vector<Ref<HttpLoader>>& runningLoaders()
{
    static std::vector<Ref<HttpLoader>> loaders;
    return loaders;
}

int closeOnExec(void*, curl_socket_t socket, curlsocktype)
{
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    return CURL_SOCKOPT_OK;
}

std::string escaped(const std::string& url)
{
    return replaceAll(url, " ", "%20");
}

/// Scheme, host and port: what one connection can serve. A URL that does not parse has a key of its own, so that it
/// waits for nobody and fails as the transfer itself would.
std::string hostKeyOf(const std::string& url)
{
    CURLU* const parsed = curl_url();
    std::string key = url;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        std::string parts;
        for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* text = nullptr;
            if (curl_url_get(parsed, part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK)
                parts.append(text).push_back('|');
            curl_free(text);
        }
        key = parts;
    }
    curl_url_cleanup(parsed);
    return key;
}

} // namespace

/// The libcurl side of a loader.
class HttpLoader::Transfer {
public:
    explicit Transfer(HttpRequest request) : _request(std::move(request)), _hostKey(hostKeyOf(escaped(_request.url)))
    {
        configureConnection();
        configureRequest();
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        if (_isBegun)
            curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    /// Whether a transfer has begun since the last perform, and so has not sent its request yet.
    static bool& hasNewlyBegun()
    {
        static bool newlyBegun = false;
        return newlyBegun;
    }

    static void performAll()
    {
        hasNewlyBegun() = false;
        int count = 0;
        curl_multi_perform(multiHandle(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multiHandle(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->_result = message->data.result;
        }
    }

    /// Hands the transfer to libcurl, which runs it from the next poll on.
    void begin(bool afterWaiting)
    {
        _isBegun = true;
        _hasBegunAfterWaiting = afterWaiting;
        hasNewlyBegun() = true;
        if (!_result && curl_multi_add_handle(_multi, _easy) != CURLM_OK)
            _result = CURLE_FAILED_INIT;
    }

    bool canWait() const { return _request.canWait; }
    const std::string& hostKey() const { return _hostKey; }
    /// Whether it takes one of its host's places: from its beginning until it is done or closed.
    bool isRunning() const { return _isBegun && !isDone(); }
    /// A transfer that failed to set up is done at once and waits for no place.
    bool isWaiting() const { return !_isBegun && !isDone(); }
    /// True once after it has begun, if it had to wait.
    bool takeBeginningAfterWaiting() { return std::exchange(_hasBegunAfterWaiting, false); }
    bool isDone() const { return _result.has_value(); }
    std::int64_t bytesLoaded() const { return std::ssize(_body); }

    std::int64_t bytesTotal() const
    {
        curl_off_t total = 0;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        return std::max<std::int64_t>(total, 0);
    }

    HttpResponse takeResponse()
    {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{static_cast<int>(status), std::move(_body)};
        // Taken once the transfer is done, when there is a result.
        const CURLcode result = _result.value_or(CURLE_FAILED_INIT);
        if (result != CURLE_OK)
            response.error = errorOf(curl_easy_strerror(result), result);
        else if (status >= FIRST_ERROR_STATUS)
            response.error = errorOf(fmt::format("HTTP status {}", status), response.status);
        return response;
    }

private:
    template <class T> void set(CURLoption option, T value)
    {
        if (const CURLcode code = curl_easy_setopt(_easy, option, value); code != CURLE_OK)
            _result = code;
    }

    void configureConnection()
    {
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_SHARE, sharedSessions());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SOCKOPTFUNCTION, closeOnExec);
        // The game's socket goes to the same host directly, so a proxy would only make the two disagree.
        set(CURLOPT_PROXY, "");
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_HTTP_REDIRECTS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("http:") ? "http,https" : "https");
        set(CURLOPT_CONNECTTIMEOUT, HTTP_CONNECT_TIMEOUT_SECONDS);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, HTTP_STALL_TIMEOUT_SECONDS);
        set(CURLOPT_BUFFERSIZE, HTTP_BUFFER_SIZE);
        // This replaces the system's bundle file; its folder of certificates is still consulted.
        if (const std::filesystem::path& certificate = runtime::settings().trustedCertificate; !certificate.empty())
            set(CURLOPT_CAINFO, certificate.c_str());
    }

    void configureRequest()
    {
        set(CURLOPT_URL, escaped(_request.url).c_str());
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, this);
        if (_request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            set(CURLOPT_POSTFIELDS, _request.body->data());
        }
        // Large bodies go out at once instead of waiting for the server's leave.
        _headers = curl_slist_append(_headers, "Expect:");
        for (const auto& [name, value] : _request.headers)
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        set(CURLOPT_HTTPHEADER, _headers);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer)
    {
        Bytes& body = static_cast<Transfer*>(transfer)->_body;
        if (body.size() + size > codec::MAX_DECODED_SIZE)
            return 0;
        // A body that grew by doubling would be copied into new memory a dozen times over a download of megabytes, all
        // in the frames, so it takes the length that the answer announces at once.
        if (body.empty())
            body.reserve(
                std::min<std::size_t>(static_cast<Transfer*>(transfer)->bytesTotal(), codec::MAX_DECODED_SIZE));
        const ByteView bytes = asBytes({data, size});
        body.insert(body.end(), bytes.begin(), bytes.end());
        return size;
    }

    /// The text ends up in logs, so it leaves out the query, which can identify the player.
    NetError errorOf(std::string_view reason, int code) const
    {
        return NetError(fmt::format("{}. URL: {}", reason, _request.url.substr(0, _request.url.find('?'))), code);
    }

    HttpRequest _request;
    std::string _hostKey;
    bool _isBegun = false;
    bool _hasBegunAfterWaiting = false;
    CURLM* _multi = multiHandle();
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    Bytes _body;
    std::optional<CURLcode> _result;
};

Ref<HttpLoader> HttpLoader::start(HttpRequest request, const DoneHandler& onDone, const ProgressHandler& onProgress)
{
    runtime::onPhase(runtime::Phase::Io).addHandlerIfNotExists(pollAll);
    const Ref<HttpLoader> loader =
        runningLoaders().emplace_back(create<HttpLoader>(std::move(request), onDone, onProgress));
    if (!loader->_transfer->canWait())
        loader->_transfer->begin(false);
    else
        beginWaiting(loader.get());
    return loader;
}

void HttpLoader::beginWaiting(const HttpLoader* justStarted)
{
    std::map<std::string, int> running;
    for (const Ref<HttpLoader>& loader : runningLoaders()) {
        if (loader->_transfer && loader->_transfer->canWait() && loader->_transfer->isRunning())
            ++running[loader->_transfer->hostKey()];
    }
    // In the order in which they were started.
    for (const Ref<HttpLoader>& loader : runningLoaders()) {
        Transfer* const transfer = loader->_transfer.get();
        if (transfer && transfer->isWaiting() && running[transfer->hostKey()] < MAX_TRANSFERS_PER_HOST) {
            ++running[transfer->hostKey()];
            transfer->begin(loader.get() != justStarted);
        }
    }
}

HttpLoader::HttpLoader(HttpRequest request, const DoneHandler& onDone, const ProgressHandler& onProgress)
    : _transfer(std::make_unique<Transfer>(std::move(request))), _onDone(onDone), _onProgress(onProgress)
{
    _wait.begin();
}

HttpLoader::~HttpLoader() = default;

void HttpLoader::close()
{
    const Ref<HttpLoader> self = this;
    _transfer.reset();
    _wait.end();
    _onDone = nullptr;
    _onProgress = nullptr;
    std::erase(runningLoaders(), self);
    beginWaiting();
}

void HttpLoader::pollAll()
{
    if (runningLoaders().empty())
        return;
    Transfer::performAll();
    // Handlers start and close loaders, hence the copy.
    for (const Ref<HttpLoader>& loader : std::vector(runningLoaders())) {
        runtime::guarded([&] { loader->reportProgress(); });
        if (loader->_transfer && loader->_transfer->isDone())
            runtime::guarded([&] { loader->finish(); });
    }
    // Those that took the places of the finished ones send their requests now rather than a frame later.
    if (Transfer::hasNewlyBegun())
        Transfer::performAll();
}

void HttpLoader::reportProgress()
{
    if (_transfer && _transfer->takeBeginningAfterWaiting() && _transfer->bytesLoaded() == 0) {
        _wait.begin();
        const ProgressHandler onProgress = _onProgress;
        return onProgress(0, 0);
    }
    if (!_transfer || _transfer->bytesLoaded() == _reportedBytes)
        return;
    _reportedBytes = _transfer->bytesLoaded();
    _wait.begin();
    const ProgressHandler onProgress = _onProgress;
    onProgress(_reportedBytes, _transfer->bytesTotal());
}

void HttpLoader::finish()
{
    HttpResponse response = _transfer->takeResponse();
    const DoneHandler onDone = _onDone;
    close();
    onDone(response);
}

} // namespace mq::net
