#pragma once
#include "level/foods/DiwangXieCookEle.h"

// A lobster steamer: behaves as the crab steamer, with its own art.
class LongXiaCookEle : public DiwangXieCookEle {
public:
    const char* TypeName() const override { return "LongXiaCookEle"; }
};
