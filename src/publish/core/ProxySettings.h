#pragma once

#include "platform/FtpProxy.h"

#include <QString>

class MasterPassword;
class SecretStore;
class UserStore;

inline const char* const ProxyKey = "Software\\Velmora Software\\Internet\\Proxy";
inline const char* const OpenProxyError = "Error 4: Could not open the proxy data.";
inline const char* const SaveProxyError = "Error 2: Could not save the proxy data.";

// The proxy or socks server the user reaches the internet through. Kept for the whole run;
// every upload goes through it (uploadProxy).
struct ProxySettings {
    QString hostName;
    QString login;
    QString password; // plain in memory; in the keyring, sealed with the master password, or not kept
    QString port;     // the Port box's text
    QString type;     // "Socks4", "Socks5", "Web Standard", "Relay", "Socks4a" or empty
};

// The one instance, shared by every proxy window.
ProxySettings& proxySettings();

// Fills proxySettings() from the store, making the key when missing; false when the key
// cannot be opened or made (the settings then stay as they were). The password comes from
// the keyring (the desktop's unless given) when the store names an entry there, or from the
// value sealed with the master password (the run's unless given) once that was given.
bool loadProxySettings(UserStore& store);
bool loadProxySettings(UserStore& store, SecretStore& secrets);
bool loadProxySettings(UserStore& store, SecretStore& secrets, MasterPassword& master);
// Writes proxySettings() as one change of the store, the password into the keyring where one
// answers, else sealed with the master password when it was given, else not at all; false
// when the store cannot be written.
bool saveProxySettings(UserStore& store);
bool saveProxySettings(UserStore& store, SecretStore& secrets);
bool saveProxySettings(UserStore& store, SecretStore& secrets, MasterPassword& master);
// Since the last load: the store held the password scrambled by an earlier release (the next
// save moves it or drops it), or sealed with a master password not given yet.
bool proxyPasswordScrambled();
bool proxyPasswordLocked();

// The proxy uploads go through: none without a host name; "Web Standard" is an HTTP proxy
// that tunnels with CONNECT. False (with the reason in error) for a type that cannot carry an
// upload ("Relay"), so that nothing goes out directly when the user named a proxy.
bool uploadProxy(const ProxySettings& settings, FtpProxy& proxy, QString& error);
