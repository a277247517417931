#include "publish/core/HostAddress.h"

#include "platform/FtpComponent.h"

#include <QUrl>

#include <algorithm>

namespace {

// Maps the four accepted schemes, which the caller has already lower-cased, to protocol codes. Any
// other scheme gives -1, which ParseHostAddress reports as an error.
int protocolOfScheme(const QString& scheme)
{
    if (scheme == QLatin1String("ftp"))
        return FtpComponent::ProtocolFtp;
    if (scheme == QLatin1String("ftpes"))
        return FtpComponent::ProtocolFtpsControl;
    if (scheme == QLatin1String("ftps"))
        return FtpComponent::ProtocolFtpsImplicit;
    if (scheme == QLatin1String("sftp"))
        return FtpComponent::ProtocolSftp;
    return -1;
}

bool isAsciiAlnum(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Letters, digits, dots, hyphens and underscores, a letter or digit at either end.
bool isHostName(const QString& host)
{
    // An empty name, or one starting or ending with a dot, hyphen or underscore (such as
    // "example." or "-host"), is refused before the characters are checked.
    if (host.isEmpty() || !isAsciiAlnum(host.front()) || !isAsciiAlnum(host.back()))
        return false;
    return std::all_of(host.cbegin(), host.cend(),
                       [](QChar c) { return isAsciiAlnum(c) || c == '.' || c == '-' || c == '_'; });
}

bool validHost(const QString& host)
{
    // A DNS name, an IPv4 address, or an IPv6 address (QUrl has taken its brackets off).
    return isHostName(host) || (host.contains(':') && QUrl("ftp://[" + host + "]/").isValid());
}

} // namespace

int DefaultPort(int protocol)
{
    switch (protocol) {
    case FtpComponent::ProtocolSftp:
        return 22;
    case FtpComponent::ProtocolFtpsImplicit:
        return 990;
    default:
        return 21;
    }
}

HostAddress ParseHostAddress(const QString& text)
{
    HostAddress address;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        address.error = QStringLiteral("The Host Name is empty.");
        return address;
    }
    const qsizetype schemeEnd = trimmed.indexOf(QLatin1String("://"));
    // Only a non-empty prefix counts as a scheme. "ftp.example.com:2121" has no "://" (index -1),
    // so it is read as plain FTP with the protocol left at -1.
    const QString scheme = schemeEnd > 0 ? trimmed.left(schemeEnd).toLower() : QString();
    if (schemeEnd > 0) {
        address.protocol = protocolOfScheme(scheme);
        if (address.protocol < 0) {
            address.error =
                QStringLiteral("The Host Name \"%1\" starts with \"%2://\": only ftp://, ftpes://, "
                               "ftps:// and sftp:// addresses name a server to upload to.")
                    .arg(trimmed, scheme);
            return address;
        }
    }
    const QUrl url(schemeEnd > 0 ? trimmed : "ftp://" + trimmed, QUrl::StrictMode);
    // User info, a query or a fragment means the text is no host name. So "user@host" is refused
    // rather than read as a login.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !validHost(url.host())) {
        address.error =
            QStringLiteral("The Host Name \"%1\" is not a server name. Type the name your hosting "
                           "provider gave you, such as ftp.example.com, ftp.example.com:2121 or "
                           "sftp://example.com/www.")
                .arg(trimmed);
        return address;
    }
    address.host = url.host();
    address.port = url.port(0);
    const QString path = url.path();
    if (path != QLatin1String("/"))
        address.folder = path;
    return address;
}
