/*
 * Finds active objects by a slash-separated path in which "*" fits any one name and "**" any
 * number of levels. The pattern is split once, then Collect walks down from the scene roots,
 * carrying the set of pattern positions reached so far and dropping a branch once none is left.
 */
#include "engine/input/ObjectPath.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine::ObjectPath {
namespace {

// The parts are views into path, so its text must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

bool NameFits(std::string_view want, std::string_view name) {
    return want == "*" || want == name;
}

using States = std::vector<bool>;  // pattern positions reachable after the names so far

void CloseStars(const std::vector<std::string_view>& p, States& v) {
    // "**" may stand for no level at all.
    for (size_t k = 0; k < p.size(); ++k)
        if (v[k] && p[k] == "**") v[k + 1] = true;
}

States Start(const std::vector<std::string_view>& p) {
    States at(p.size() + 1, false);
    at[0] = true;
    CloseStars(p, at);
    return at;
}

// The states after one more name; all false once no match can follow.
States Advance(const std::vector<std::string_view>& p, const States& at, std::string_view name) {
    States nx(p.size() + 1, false);
    for (size_t k = 0; k < p.size(); ++k) {
        if (!at[k]) continue;
        if (p[k] == "**")
            nx[k] = true;
        else if (NameFits(p[k], name))
            nx[k + 1] = true;
    }
    CloseStars(p, nx);
    return nx;
}

bool Dead(const States& s) {
    return std::find(s.begin(), s.end(), true) == s.end();
}

void Collect(GameObject* go, const std::vector<std::string_view>& p, const States& before,
             std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy() || go->IsDestroyed()) return;
    States at = Advance(p, before, go->name());
    if (Dead(at)) return;
    if (at[p.size()]) out.push_back(go);
    for (size_t c = 0; c < go->childCount(); ++c) Collect(go->GetChild(c), p, at, out);
}

}  // namespace

std::vector<GameObject*> FindAll(std::string_view pattern) {
    std::vector<GameObject*> out;
    Runtime* rt = Runtime::TryCurrent();
    if (!rt || pattern.empty()) return out;
    const auto p = Split(pattern);
    const States start = Start(p);
    // The active scene comes first, so Find prefers its objects.
    for (Scene* s : {&rt->activeScene(), &rt->persistentScene()})
        for (auto& r : s->roots()) Collect(r.get(), p, start, out);
    return out;
}

GameObject* Find(std::string_view pattern) {
    auto all = FindAll(pattern);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine::ObjectPath
