#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/TopBar.h"

namespace popuptest {

// A top bar of type T built in code under parent: four bars with an "Icon" and a text, the
// diamond bar with its button and "Btn_Add", and two other bars. It starts on the next frame.
template <class T>
T* MakeTopBar(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("TopBar", parent);
    root->rectTransform()->anchorMin = {0, 0};
    root->rectTransform()->anchorMax = {1, 1};
    auto bar = [&](const std::string& name) {
        engine::GameObject* b = engine::GameObject::Create(name, root);
        b->rectTransform()->anchorMin = b->rectTransform()->anchorMax = {0.5f, 1};
        b->rectTransform()->sizeDelta = {180, 60};
        b->AddComponent<engine::Image>();
        engine::GameObject::Create("Icon", b)->AddComponent<engine::Image>();
        engine::GameObject::Create("Text", b)->AddComponent<engine::Text>()->text = "0";
        return b;
    };
    T* top = root->AddComponent<T>();
    top->expBar = bar("ExpBar")->rectTransform();
    top->coinBar = bar("CoinBar")->rectTransform();
    engine::GameObject* diamond = bar("DiamondBar");
    diamond->AddComponent<engine::Button>();
    engine::GameObject::Create("Btn_Add", diamond)->AddComponent<engine::Image>();
    top->diamondBar = diamond->rectTransform();
    top->energyBar = bar("EnergyBar")->rectTransform();
    for (const char* name : {"Other0", "Other1"}) {
        engine::GameObject* o = engine::GameObject::Create(name, root);
        o->rectTransform()->sizeDelta = {100, 80};
        top->otherBars.push_back(o->AddComponent<engine::CanvasGroup>());
    }
    return top;
}

}  // namespace popuptest
