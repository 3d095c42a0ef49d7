/*
 * Parks the four bars off screen and keeps the diamond figure in step with the wallet. The wallet
 * itself is never changed here: a reward or account event leads to OnRefreshAccount, which takes
 * the figure on screen as the start and the saved diamonds as the goal. OnRegister replaces the
 * base version without calling it, so it adds the bar listeners itself, and OnRemove must undo the
 * same registrations.
 */
#include "ui/popups/TopBarInGame.h"

#include <cstdlib>
#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace tw = engine::tween;

void TopBarInGame::OnRegister() {
    const std::pair<engine::RectTransform*, float> places[] = {{expBar.Get(), kExpX},
                                                               {coinBar.Get(), kCoinX},
                                                               {diamondBar.Get(), kDiamondX},
                                                               {energyBar.Get(), kEnergyX}};
    for (auto [bar, x] : places)
        if (bar) {
            bar->anchoredPosition = {x, kHiddenY};
            bar->gameObject()->SetActive(false);
        }
    // Written directly, without a count, so that the first refresh has a true figure to start
    // from.
    if (engine::Text* t = DiamondText())
        t->text = std::to_string(GameManager::Instance().SaveManager().AccountData.diamonds);
    AddBarListeners();
    EventMgr::AddEventListener(EventType::ON_GET_REWARD, this, &TopBarInGame::OnGetReward);
    EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT, this, &TopBarInGame::OnRefreshAccount);
}

void TopBarInGame::OnRemove() {
    RemoveBarListeners();
    EventMgr::RemoveEventListener(EventType::ON_GET_REWARD, this, &TopBarInGame::OnGetReward);
    EventMgr::RemoveEventListener(EventType::REFRESH_ACCOUNT, this, &TopBarInGame::OnRefreshAccount);
}

engine::Text* TopBarInGame::DiamondText() {
    if (!text_Diamond && diamondBar)
        text_Diamond = diamondBar->gameObject()->GetComponentInChildren<engine::Text>(true);
    return text_Diamond.Get();
}

void TopBarInGame::OnGetReward(const RewardTable& rewards, bool) {
    for (const auto& [kind, amount] : rewards)
        if (kind == RewardType::Diamond) OnRefreshAccount();
}

void TopBarInGame::OnRefreshAccount() {
    engine::Text* t = DiamondText();
    if (!t) return;
    // With "120" on screen and 150 in the wallet the figure runs from 120 to 150. If the wallet
    // reaches 170 while "135" is showing, the old count is killed and a new one runs from 135 to
    // 170.
    const int from = std::atoi(t->text.c_str());
    const int to = GameManager::Instance().SaveManager().AccountData.diamonds;
    if (from == to) return;
    if (counter_) counter_.Kill();
    engine::Ref<engine::Text> text = t;
    // Truncated, not rounded: the figure never shows a diamond before it is reached.
    counter_ = tw::Float(static_cast<float>(from), static_cast<float>(to), kCountSeconds, [text](float v) {
                   if (engine::Text* x = text.Get()) x->text = std::to_string(static_cast<int>(v));
               }).SetTarget(t);
}
