/*
 * Fetches one http or https address into memory with libcurl's easy interface, blocking until the
 * transfer ends. A Transfer record passed to every callback carries the caller's limits in and the
 * refusal, size and body state out. The options bound the body size, redirects, time, stalls and
 * which addresses may be connected to. After the transfer, one outcome is chosen by priority:
 * refused, then cancelled, too large, timed out, any other error, and otherwise completed.
 */
#include "platform/HttpFetch.h"

#include "platform/PublicAddress.h"

#include <curl/curl.h>
#include <sys/socket.h>

namespace {

// State shared by the write, progress and socket callbacks; options points at the caller's options
// and is valid only while CurlHttpFetch runs.
struct Transfer {
    const HttpFetchOptions* options = nullptr;
    QByteArray body;
    bool tooLarge = false;
    bool refused = false;
    IpAddress refusedAddress;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The check comes before appending, so the body never exceeds maxBodyBytes: with a limit of
    // 1000, a stored 900 and a 200-byte chunk, the chunk is dropped and returning 0 makes libcurl
    // stop with a write error.
    if (transfer->body.size() + qint64(bytes) > transfer->options->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, qsizetype(bytes));
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* transfer = static_cast<const Transfer*>(user);
    // A non-zero return makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK; a null cancel
    // pointer means the fetch is never cancelled.
    return transfer->options->cancel && *transfer->options->cancel ? 1 : 0;
}

// Every connection, the first and each redirect's, is checked by the address it goes to.
curl_socket_t OnOpenSocket(void* user, curlsocktype, curl_sockaddr* address)
{
    auto* transfer = static_cast<Transfer*>(user);
    const IpAddress target = IpAddress::fromSockaddr(&address->addr);
    // Without an allowAddress check, every address is allowed.
    if (transfer->options->allowAddress && !transfer->options->allowAddress(target)) {
        transfer->refused = true;
        transfer->refusedAddress = target;
        return CURL_SOCKET_BAD;
    }
    return socket(address->family, address->socktype, address->protocol);
}

QString ErrorText(CURLcode code, const char* buffer)
{
    // libcurl's own error message is more specific, so the generic text for the code is used only
    // when that buffer is empty.
    return QString::fromUtf8(buffer[0] != '\0' ? buffer : curl_easy_strerror(code));
}

} // namespace

HttpFetchResult CurlHttpFetch(const QUrl& url, const HttpFetchOptions& options)
{
    // As a function-local static, the global init runs once across all calls and threads, and a
    // failure is remembered for every later call.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    HttpFetchResult result;
    const QString scheme = url.scheme().toLower();
    if (!ready || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        result.reason = QStringLiteral("only http and https addresses are fetched");
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.reason = QStringLiteral("the HTTP client could not start");
        return result;
    }
    Transfer transfer;
    transfer.options = &options;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray address = url.toEncoded();
    const QByteArray accept = "Accept: " + options.accept.toUtf8();
    // The header list must stay alive until the transfer ends; it is freed after the result is
    // built.
    curl_slist* headers = curl_slist_append(nullptr, accept.constData());
    const QByteArray userAgent = options.userAgent.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves https for plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     scheme == QLatin1String("https") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long(options.maxRedirects));
    // No proxy from the environment: the addresses checked are the ones connected to.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Timeouts must not use signals when several threads may fetch at once.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!userAgent.isEmpty())
        curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.constData());
    // An empty string accepts every encoding libcurl supports and decodes it, so maxBodyBytes
    // counts decoded bytes.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(options.totalTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // A stall is less than 1 byte per second for whole seconds: 2500 ms gives 2 s, and 400 ms is
    // raised to 1 s.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1, options.stallTimeoutMs / 1000)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, OnOpenSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    const char* type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
    // Status and content type are read even on failure; status stays 0 when no response arrived.
    result.status = int(status);
    result.contentType = type ? QByteArray(type) : QByteArray();
    if (transfer.refused) {
        // A name with one refused address among others is refused whole, whichever answered.
        result.outcome = HttpFetchResult::Outcome::Refused;
        result.refusedAddress = transfer.refusedAddress;
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.outcome = HttpFetchResult::Outcome::Cancelled;
        result.reason = QStringLiteral("cancelled");
    } else if (transfer.tooLarge) {
        result.reason = QStringLiteral("the answer is larger than %1 bytes").arg(options.maxBodyBytes);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.reason =
            QStringLiteral("the server did not answer in time (%1)").arg(ErrorText(code, errorBuffer));
    } else if (code != CURLE_OK) {
        result.reason = ErrorText(code, errorBuffer);
    } else {
        result.outcome = HttpFetchResult::Outcome::Completed;
        result.body = std::move(transfer.body);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}
