#pragma once

#include <QString>

// A proxy an FTP, FTPS or SFTP connection goes through: an HTTP proxy that tunnels with
// CONNECT, or a SOCKS 4, 4a or 5 server, with its own user and password.
struct FtpProxy {
    enum Kind { None, HttpConnect, Socks4, Socks4a, Socks5 };
    Kind kind = None;
    QString host;
    int port = 0;
    QString user;
    QString password;
};
