#include "support/Game.h"
