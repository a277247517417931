#pragma once

#include "cli/Network.h"

// The network half of the command line as this library builds it: what the module hands
// out, and what a program linking this library passes to UseLinkedNetwork.
const CliNetwork& LinkedCliNetwork();
