// Must not compile against the common layer's include folder.
#include "engine/paysheet/model.h"
