// Compiled as part of the map layer: core and data lie below it, so this compiles.
#include "core/Global.h"
#include "data/StateTable.h"
