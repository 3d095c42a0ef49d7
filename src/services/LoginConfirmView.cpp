/*
 * Builds a yes/no question out of engine objects, stops game time while it is up and passes the
 * answer to a callback. Ask creates the dimmed root, the panel and the two buttons; Answer,
 * reached from a button or from OnDestroy, restarts time, destroys the object and calls back. The
 * stored reply doubles as the mark that the question is still open.
 */
#include "services/LoginConfirmView.h"

#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/FBManager.h"

namespace {
engine::GameObject* Box(const char* name, engine::GameObject* parent, engine::Vector2 pos,
                        engine::Vector2 size, engine::Color color) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->rectTransform();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

void Caption(engine::GameObject* parent, const std::string& text, int size) {
    auto* go = engine::GameObject::Create("Label", parent);
    auto* rt = go->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = engine::Color::Black();
}
}  // namespace

LoginConfirmView* LoginConfirmView::Ask(std::function<void(bool)> reply) {
    if (!engine::Runtime::TryCurrent()) {
        // With no running engine there is nothing to show, so the answer is an immediate no and
        // the caller gets null. The reply must hold a function, as calling an empty one throws.
        reply(false);
        return nullptr;
    }
    engine::GameObject* canvas = Util::CurrentCanvas();
    auto* root = engine::GameObject::Create("LoginConfirm", canvas);
    auto* rt = root->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    root->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    if (canvas) root->SetAsLastSibling();
    auto* panel = Box("Panel", root, {0, 0}, {640, 320}, engine::Color::White());
    Caption(panel, "Create a profile to keep your progress in the cloud?", 28);

    auto* view = root->AddComponent<LoginConfirmView>();
    view->reply = std::move(reply);
    engine::Ref<LoginConfirmView> self = view;
    struct Choice {
        const char* name;
        const char* label;
        float x;
        bool accepted;
    };
    for (const Choice& c : {Choice{"btn_Yes", "Yes", -140, true}, Choice{"btn_No", "No", 140, false}}) {
        auto* btn = Box(c.name, panel, {c.x, -110}, {200, 72}, {0.55f, 0.8f, 0.45f, 1});
        Caption(btn, c.label, 30);
        btn->AddComponent<engine::Button>()->onClick.AddListener([self, accepted = c.accepted] {
            if (self) self->Answer(accepted);
        });
    }
    // False means the game is covered: the time scale goes to 0 and stays there until Answer
    // passes true.
    FBManager::OnHideUnity(false);
    return view;
}

void LoginConfirmView::Answer(bool accepted) {
    if (!reply) return;
    // Moved out and cleared before Destroy, because OnDestroy would otherwise find the reply still
    // set and answer no as well. The local copy stays callable without the view, and a second
    // click stops at the check above.
    auto r = std::move(reply);
    reply = nullptr;
    FBManager::OnHideUnity(true);
    engine::Destroy(gameObject());
    r(accepted);
}

void LoginConfirmView::OnDestroy() {
    // A view destroyed unanswered still owes its caller a reply.
    if (reply) Answer(false);
}
