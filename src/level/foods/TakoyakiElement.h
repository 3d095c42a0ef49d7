#pragma once
#include <memory>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "level/kitchen/PlateMakeElementBase.h"

class PlateMaker;

// A takoyaki griddle: up to three pieces, laid out by how many the maker makes at once, raw
// while waiting and sizzling in oil while making.
class TakoyakiElement : public PlateMakeElementBase {
public:
    std::vector<engine::Ref<engine::Image>> _foods;  // one per piece
    engine::Ref<engine::Image> mechineImg;
    std::vector<std::shared_ptr<const engine::Sprite>> unCookSps, cookingSps, mechineSps;
    std::vector<engine::Ref<engine::RectTransform>> oilImgs;  // the oil under each piece
    engine::Ref<PlateMaker> _plateMaker;                      // taken at the first idle

    void Idle() override;
    void Making() override;
    const char* TypeName() const override { return "TakoyakiElement"; }

private:
    void SetUp();
    void ShowPieces(const std::vector<std::shared_ptr<const engine::Sprite>>& sprites, bool oil);
    bool setUp_ = false;
};
