/*
 * Sets up the level scene and marks the game as being in a level for as long as the panel exists.
 * Start fits the panel to the display, loads the background, counter and table of the current
 * level, prepares the table and starts the music. The table begins its work only when START_GAME
 * arrives, after Init has run.
 */
#include "ui/level/GamePanel.h"

#include "MyFramework/AudioMgr.h"
#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"

void GamePanel::Start() {
    auto& gm = GameManager::Instance();
    gm.GlobalValues().IsInGaming = true;
    subs_.Listen(EventType::START_GAME, this, &GamePanel::StartGame);

    const engine::Vector2 screen = engine::Runtime::Current().canvasSize();
    // 0.5625 is 720 / 1280. A taller display shrinks the panel, so 1024 x 768 gives 0.75; a wider
    // one keeps 1.
    scale = screen.y / screen.x > 0.5625f ? screen.x * 720 / (screen.y * 1280) : 1.0f;
    engine::RectTransform* rt = rectTransform();
    rt->localScale = {rt->localScale.x * scale, rt->localScale.y * scale, rt->localScale.z * scale};

    ::GameLogic* logic = gm.GameLogic();
    if (!logic) {
        DebugMgr::LogError("GamePanel: no level context");
        return;
    }
    if (logic->config && !logic->config->bg.empty()) {
        auto& assets = engine::AssetDatabase::Default();
        if (img_BG) img_BG->sprite = assets.LoadSprite(logic->config->bg);
        // The counter is drawn with the background, in the restaurant's own art folder.
        const std::string& bg = logic->config->bg;
        // Only the last part of the path is replaced: "a/b/room" leads to "a/b/customer_counter".
        // Without a slash the counter keeps its sprite.
        const size_t slash = bg.rfind('/');
        if (counter && slash != std::string::npos)
            if (auto s = assets.LoadSprite(bg.substr(0, slash + 1) + "customer_counter")) counter->sprite = s;
    }
    TableMgr* loaded = logic->LoadCurrentTable(gameObject());
    table = engine::Ref<TableMgr>(loaded);
    if (loaded) loaded->Init();
    // One track per restaurant, by its number over all maps.
    const std::string music = "room" + std::to_string(logic->Index.resIndex);
    AudioMgr::Instance().PlayMusic(music, true);
}

void GamePanel::StartGame() {
    TableMgr* t = table.Get();
    // Without a level context Start returned early and there is no table to start.
    if (!t) return;
    DebugMgr::Log("开始游戏");
    t->StartGame();
}

void GamePanel::OnDestroy() {
    subs_.Clear();
    // Cleared here too: whatever follows the level scene is not in a level.
    if (GameManager::Instance().HasGlobalValues()) GameManager::Instance().GlobalValues().IsInGaming = false;
    AudioMgr::Instance().StopMusic();
}
