/*
 * Gives the abstract transport's virtual destructor its one out-of-line definition.
 */
#include "platform/FtpTransport.h"

FtpTransport::~FtpTransport() = default;
