/*
 * Builds the advertisement screen in code and ties its life to the session. Show creates the
 * cover, labels and close button, hands them to an AdView and refreshes it once; Update then
 * redraws from the session's remaining seconds. Whichever ends first takes the other along: a
 * closed session destroys the view, and a destroyed view closes the session.
 */
#include "services/AdView.h"

#include <cmath>

#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Anchors on opposite corners with no extra size make the rectangle follow its parent's size.
void Stretch(engine::RectTransform* rt) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
}

engine::Text* Label(engine::GameObject* parent, const char* name, int size) {
    auto* go = engine::GameObject::Create(name, parent);
    Stretch(go->rectTransform());
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return text;
}
}  // namespace

AdView* AdView::Show(std::shared_ptr<platform::AdSession> session) {
    // Without a running engine nothing is built, and Present reports false.
    if (!engine::Runtime::TryCurrent()) return nullptr;
    engine::GameObject* canvas = Util::CurrentCanvas();
    auto* root = engine::GameObject::Create("AdView", canvas);
    Stretch(root->rectTransform());
    root->AddComponent<engine::Image>()->color = {0.08f, 0.08f, 0.12f, 0.97f};  // blocks the game below
    if (canvas) root->SetAsLastSibling();

    // The session is read here, before the move into the view empties the pointer.
    Label(root, "Title", 48)->text =
        std::string("Advertisement (") + platform::AdKindName(session->kind()) + ")";
    engine::Text* count = Label(root, "Countdown", 32);
    count->rectTransform()->anchoredPosition = {0, -80};

    auto* close = engine::GameObject::Create("btn_Close", root);
    auto* rt = close->rectTransform();
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->sizeDelta = {96, 96};
    rt->anchoredPosition = {-64, -64};
    close->AddComponent<engine::Image>()->color = {0.9f, 0.9f, 0.9f, 1};
    auto* button = close->AddComponent<engine::Button>();
    Label(close, "Label", 40)->text = "X";

    auto* view = root->AddComponent<AdView>();
    view->session = std::move(session);
    view->countdown = count;
    view->closeButton = button;
    engine::Ref<AdView> self = view;
    button->onClick.AddListener([self] {
        if (self) self->OnCloseClick();
    });
    // Fills the countdown and hides the button at once instead of at the first Update.
    view->Refresh();
    return view;
}

void AdView::Refresh() {
    if (!session) return;
    const double left = session->secondsLeft();
    // Rounded up: 4.2 s left reads 5, and the text empties only when the button appears.
    if (engine::Text* t = countdown.Get())
        t->text = left > 0 ? "closes in " + std::to_string(static_cast<int>(std::ceil(left))) : "";
    if (engine::Button* b = closeButton.Get()) b->gameObject()->SetActive(left <= 0);
}

void AdView::Update() {
    if (!session || session->closed()) {
        engine::Destroy(gameObject());
        return;
    }
    Refresh();
}

void AdView::OnCloseClick() {
    // OnDestroy finds the session already closed, so it does not close it a second time.
    if (session && !session->closed()) session->Close();
    engine::Destroy(gameObject());
}

void AdView::OnDestroy() {
    if (session && !session->closed()) session->Close();
}

bool AdViewPresenter::Present(std::shared_ptr<platform::AdSession> session) {
    return AdView::Show(std::move(session)) != nullptr;
}
