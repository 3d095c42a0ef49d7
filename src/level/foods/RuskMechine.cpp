#include "level/foods/RuskMechine.h"
