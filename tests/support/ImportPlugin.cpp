#include "app/QmlModules.h"
