#pragma once

#include <QString>
#include <QStringList>

class UserStore;

inline const char* const TrustedHostsKey = "Software\\Velmora Software\\Internet\\Trusted Hosts";

// The server certificates and SSH host keys the user chose to trust, by host and port.
QStringList trustedFingerprints(UserStore& store, const QString& host, int port);
bool trustFingerprint(UserStore& store, const QString& host, int port, const QString& fingerprint);
// After the user accepted a changed key: this fingerprint alone is trusted for the host and
// port, the ones trusted before are forgotten.
bool replaceTrustedFingerprints(UserStore& store, const QString& host, int port, const QString& fingerprint);
