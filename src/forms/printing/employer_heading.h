// The print heading taken from the employer's record: what the stubs, the
// checks, the ledger and the register print while the user has typed no
// heading of their own.
#pragma once

#include "engine/printing/print_heading.h"

