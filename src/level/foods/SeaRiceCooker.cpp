#include "level/foods/SeaRiceCooker.h"
