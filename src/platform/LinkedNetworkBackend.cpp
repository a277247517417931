// The network module's half of NetworkBackend: the implementations on the libraries.
#include "platform/NetworkBackend.h"

#include "platform/CryptoFix.h"
#include "platform/FtpWorker.h"
#include "platform/SecretStore.h"
#include "platform/SodiumMasterKey.h"

#include <QtGlobal>

#include <curl/curl.h>

namespace {

FtpTransport* MakeFtpTransport(std::shared_ptr<std::atomic<FtpStop>> stop)
{
    // The static runs curl_global_init once, thread-safely, on the first FTP transport; its result
    // is ignored, and the worker is made either way.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(ready);
    return new FtpWorker(std::move(stop));
}

QString CurlErrorText(int code)
{
    return QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
}

} // namespace

const NetworkBackend& LinkedNetworkBackend()
{
    // The entries are positional, so their order must follow the pointer fields of NetworkBackend.
    static const NetworkBackend backend = {
        &CurlHttpFetch,   &SodiumCryptoFix, &sodiumkey::FreshParams, &sodiumkey::Derive, &sodiumkey::Seal,
        &sodiumkey::Open, &sodiumkey::Wipe, &MakeFtpTransport,       &CurlErrorText,
    };
    return backend;
}

// extern "C" keeps the symbol unmangled, so it matches the name NetworkBackendEntry gives to the
// loader.
extern "C" Q_DECL_EXPORT const NetworkBackend* tickerine_network_backend()
{
    return &LinkedNetworkBackend();
}
