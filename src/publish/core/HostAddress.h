#pragma once

#include <QString>

// A Host Name as hosting providers hand it out: a bare name, "host:port", or an address such
// as "ftp://host:2121/www", "ftps://host" or "sftp://host/home/site", read into what a site
// profile holds.
struct HostAddress {
    QString host;
    int protocol = -1; // the component's protocol code the scheme names; -1 when none was given
    int port = 0;      // 0 when none was given
    QString folder;    // the path given, or empty
    QString error;     // why the text is no host name; empty when it is one
};

// Reads a typed Host Name. Schemes: ftp (FTP), ftpes (FTP + SSL, explicit), ftps (FTP + SSL
// implicit, as FileZilla reads it) and sftp.
HostAddress ParseHostAddress(const QString& text);

// The port a protocol listens on unless told otherwise.
int DefaultPort(int protocol);
