#pragma once

#include "cli/Commands.h"

// publish [--open SETTINGS] OUTPUT (--site NAME | --host HOST [--port N] [--user USER]
//   [--protocol ftp|ftps|ftps-implicit|sftp] [--passive|--active]) [--remote-folder DIR]
//   [--trust FINGERPRINT]
// Writes the output set as save does and uploads it as the Remote Server window does. The
// password of --host comes from TICKERINE_PASSWORD only. Exit 0 only when every file arrived.
inline const char* const PublishUsage =
    "[--open SETTINGS] OUTPUT (--site NAME | --host HOST [--port N] [--user USER] "
    "[--protocol ftp|ftps|ftps-implicit|sftp] [--passive|--active]) [--remote-folder DIR] [--trust "
    "FINGERPRINT]";
// What --help says about publish beyond its usage line.
inline const char* const PublishHelp =
    "publish: uploads the output set to a site of \"My Sites\" (--site) or to --host; the password\n"
    "  comes from TICKERINE_PASSWORD. A TLS certificate or SSH host key that is not trusted yet is\n"
    "  refused, and the refusal prints its fingerprint: \"SHA256:\" and the base64 SHA-256 hash of the\n"
    "  server's public key (for SSH the form \"ssh-keygen -l\" shows). --trust takes that, or, for\n"
    "  FTPS, the SHA-256 fingerprint of the certificate as \"openssl x509 -noout -fingerprint -sha256\"\n"
    "  prints it (\"sha256 Fingerprint=AB:CD:...\", with or without the words before \"=\").\n";
int PublishCommand(CliContext& context, const QStringList& args);
