#include "level/foods/LongXiaCookEle.h"
