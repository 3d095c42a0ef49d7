/*
 * Lays out a griddle's pieces once, then swaps their pictures as the plate maker waits or works.
 * The first Idle runs SetUp, which takes the maker, shows as many pieces as it makes at once and
 * moves each with its oil. After that ShowPieces changes just the pieces left visible, so the
 * choice made in SetUp holds for both hooks.
 */
#include "level/foods/TakoyakiElement.h"

#include <array>

#include "level/foods/ElementLook.h"
#include "level/kitchen/PlateMaker.h"

namespace {
// Positions of pieces 2, 1 and 0 by how many are made at once.
const std::array<std::array<engine::Vector2, 3>, 3> kLayout{{
    {{{-3.3f, 24.6f}}},
    {{{47.3f, 21}, {-43.9f, 29.9f}}},
    {{{71, 16.7f}, {-3.3f, 24.6f}, {-68.2f, 31.8f}}},
}};
}  // namespace

void TakoyakiElement::SetUp() {
    setUp_ = true;
    _plateMaker = engine::Ref<PlateMaker>(gameObject()->GetComponent<PlateMaker>());
    const PlateMaker* maker = _plateMaker.Get();
    // With no maker the count is 0, which hides the three pieces.
    const int count = maker ? maker->FoodCount : 0;
    elementlook::SetSprite(mechineImg, elementlook::At(mechineSps, elementlook::MechineLevel(maker)));
    // A count other than 1 or 2 takes the three-piece row, so the row index stays within the
    // table.
    const size_t row = count == 1 ? 0 : count == 2 ? 1 : 2;
    // Pieces are used from the last one backwards.
    for (int i = 0; i < 3; ++i) {
        // With a count of 2, i = 0 and 1 show pieces 2 and 1, and i = 2 hides piece 0.
        const size_t index = size_t(2 - i);
        engine::Image* piece = index < _foods.size() ? _foods[index].Get() : nullptr;
        engine::RectTransform* oil = index < oilImgs.size() ? oilImgs[index].Get() : nullptr;
        const bool used = i < count;
        elementlook::Show(piece, used);
        if (!used && oil) oil->gameObject()->SetActive(false);
        // A row has one more position than its index; pieces past that stay where they are.
        if (size_t(i) <= row) {
            const engine::Vector2 at = kLayout[row][size_t(i)];
            if (piece) piece->rectTransform()->anchoredPosition = at;
            if (oil) oil->anchoredPosition = at;
        }
    }
}

void TakoyakiElement::ShowPieces(const std::vector<std::shared_ptr<const engine::Sprite>>& sprites,
                                 bool oil) {
    const auto sprite = elementlook::At(sprites, elementlook::MechineLevel(_plateMaker.Get()));
    for (size_t i = 0; i < _foods.size(); ++i) {
        engine::Image* piece = _foods[i].Get();
        if (!piece || !piece->gameObject()->activeSelf()) continue;
        elementlook::SetSprite(piece, sprite, true);
        if (engine::GameObject* o = piece->gameObject()->Find("Oil")) o->SetActive(oil);
        if (i < oilImgs.size())
            if (engine::RectTransform* rt = oilImgs[i].Get()) rt->gameObject()->SetActive(oil);
    }
}

void TakoyakiElement::Idle() {
    if (!setUp_) SetUp();
    ShowPieces(unCookSps, false);
}

void TakoyakiElement::Making() {
    ShowPieces(cookingSps, true);
}
