/*
 * Takes a customer from the walk-in through three patience moods to the walk-out. Entering a state
 * sets the customer's look and raises events, and while it waits the OnCheck methods compare
 * Fill() with fixed thresholds and move it between neighbouring moods in either direction. What
 * the states share lives on the Character, such as currTweener, TargetPos and canTimer. Delayed
 * callbacks hold a Ref to the customer and test it before touching the state machine, which that
 * customer owns.
 */
#include "level/customers/CharacterStates.h"

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/motion/Shortcuts.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerMgr.h"

namespace tw = engine::tween;

void RunInState::OnEnter() {
    Character* c = _character;
    c->ListenWalkInPause(true);
    c->Face(c->Right == 1);
    c->ShowBubble(false);
    c->PlayAnim("walking", true);
    const float to = c->TargetPos ? c->TargetPos->posX : 0;
    FSMSystem* fsm = m_fsm;
    engine::Ref<Character> self(c);
    c->currTweener = tw::DOAnchorPosX(c->rectTransform(), to, c->WalkTime)
                         .SetEase(engine::tween::Ease::Linear)
                         .OnComplete([self, fsm] {
                             if (!self) return;
                             fsm->ChangeStste(StateID::WaitHappy_State);
                             self->currTweener.Kill();
                         });
}

void RunInState::OnExit() {
    // The count is shared by all customers and never goes below zero here; the event is sent only
    // when it has changed.
    if (CustomerMgr::viewCustomerCount > 0) {
        --CustomerMgr::viewCustomerCount;
        EventMgr::TriggerEvent<int>(EventType::GAME_CURRENT_CUSTOMER, CustomerMgr::viewCustomerCount);
    }
    AudioMgr::Instance().PlayEffect("npc_appear");
    _character->ListenWalkInPause(false);
}

// Runs again when patience climbs back above one half, so the bubble pop and the auto-feed check
// are not limited to the arrival.
void WaitHappyState::OnEnter() {
    Character* c = _character;
    c->ShowRedMask(false);
    EventMgr::TriggerEvent<engine::RectTransform*>(EventType::WAIT_CUSTOMER_WAIT, c->rectTransform());
    if (c->Right == 1) c->Face(false);
    c->ShowLikeIfGoal();
    c->ShowBubble(true);
    if (engine::GameObject* bubble = c->need.Get()) {
        // The auto-feed check waits for the 0.3 + 0.1 s pop to finish; without a bubble it is
        // raised at once.
        tw::Sequence()
            .Append(tw::DOScale(bubble->rectTransform(), 1.1f, 0.3f))
            .Append(tw::DOScale(bubble->rectTransform(), 1.0f, 0.1f))
            .AppendCallback([] { EventMgr::TriggerEvent(EventType::CHECK_AUTO_FEED); });
    } else {
        EventMgr::TriggerEvent(EventType::CHECK_AUTO_FEED);
    }
    c->SetBarSprite(c->green_f);
    c->PlayAnim("idle", true);
    c->canTimer = true;
}

void WaitHappyState::OnCheck() {
    // Exactly 0.5 counts as normal, and WaitNormalState returns only above 0.5, so a steady value
    // cannot bounce between the two.
    if (_character->Fill() <= 0.5f) m_fsm->ChangeStste(StateID::WaitNormal_State);
}

void WaitNormalState::OnEnter() {
    Character* c = _character;
    c->ShowRedMask(false);
    c->SetBarSprite(c->yellow_f);
    c->PlayAnim("sad", true);
    // The like object may sit under another parent by now; it is hidden only while this customer
    // is still above it.
    if (auto* like = c->likeObj.Get(); like && like->GetComponentInParent<Character>() == c)
        like->SetActive(false);
}

void WaitNormalState::OnCheck() {
    const float f = _character->Fill();
    if (f > 0.5f)
        m_fsm->ChangeStste(StateID::WaitHappy_State);
    else if (f < 0.1f)
        m_fsm->ChangeStste(StateID::WaitAngry_State);
}

void WaitAngryState::OnEnter() {
    Character* c = _character;
    c->ShowRedMask(true);
    c->SetBarSprite(c->red_f);
    c->PlayAnim("angry", true);
}

// With 0.08 left the customer stays angry, with 0.3 it calms down to normal, and at 0 it leaves.
void WaitAngryState::OnCheck() {
    Character* c = _character;
    const float f = c->Fill();
    if (f <= 0) {
        m_fsm->ChangeStste(StateID::WalkOut_State);
        EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_LEAVE, c->rectTransform());
        EventMgr::TriggerEvent(EventType::GAME_CHECK_CUSTOMER_OVER);
    } else if (f > 0.1f) {
        m_fsm->ChangeStste(StateID::WaitNormal_State);
    }
}

void AllCompleteState::OnEnter() {
    Character* c = _character;
    EventMgr::TriggerEvent(EventType::GAME_CHECK_CUSTOMER_OVER);
    c->PlayAnim("win", true);
    engine::Ref<Character> self(c);
    FSMSystem* fsm = m_fsm;
    tw::DelayedCall(
        c, 1.25f,
        [self] {
            if (self) self->ShowBubble(false);
        },
        false);
    tw::DelayedCall(
        c, 1.5f,
        [self, fsm] {
            if (self) fsm->ChangeStste(StateID::WalkOut_State);
        },
        false);
}

void RunOutState::OnEnter() {
    Character* c = _character;
    c->currTweener.Kill();
    EventMgr::TriggerEvent(EventType::REFRESH_FINGER_TIP);
    if (engine::GameObject* bubble = c->need.Get()) {
        engine::Ref<engine::GameObject> b(bubble);
        tw::Sequence()
            .Append(tw::DOScale(bubble->rectTransform(), 1.1f, 0.1f))
            .Append(tw::DOScale(bubble->rectTransform(), 0, 0.3f))
            .AppendCallback([b] {
                if (b) b->SetActive(false);
            });
    }
    // A customer leaving with only part of the order served hands over its coins first and walks
    // 0.967 s later; one fully served, or with nothing earned, walks at once.
    if (c->allComplete || c->earnedCoins == 0) {
        WalkAnim();
        return;
    }
    c->SendEarnedCoins();
    // The callback also captures this state, so the state has to live as long as the customer that
    // self tests.
    engine::Ref<Character> self(c);
    tw::DelayedCall(
        c, 0.967f,
        [self, this] {
            if (self) WalkAnim();
        },
        false);
}

void RunOutState::WalkAnim() {
    Character* c = _character;
    c->Face(c->StartPos.x < 0);
    c->PlayAnim(c->Fill() <= 0 ? "walking2" : "walking", true);
    // The place is released before the walk begins, so it can be taken while this customer is
    // still on the way out. After a partial order it stays held until the coin delay is over.
    if (c->TargetPos) c->TargetPos->isUsed = false;
    c->WalkAway();
}
