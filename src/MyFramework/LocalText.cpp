/*
 * Resolves a key and up to three argument keys through LocalizationMgr and writes the result to
 * the object's Text. Awake, each SetKey and the REFRESH_LANGUAGE event all end in Apply, which
 * rebuilds the whole string from the stored keys.
 */
#include "MyFramework/LocalText.h"

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"

std::string LocalText::Format(std::string format, const std::string* args, size_t count) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        // With the arguments "3" and "5", "{0} of {1}" becomes "3 of 5", while "{2}" is copied as
        // it stands. Only format is scanned, so braces inside an inserted argument are not
        // expanded.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '9' && static_cast<size_t>(format[i + 1] - '0') < count) {
            out += args[format[i + 1] - '0'];
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

bool LocalText::FindText() {
    if (text) return true;
    text = GetComponent<engine::Text>();
    if (!text) return false;
    text->font = LocalizationMgr::Instance().GetFont();
    return true;
}

void LocalText::Awake() {
    FindText();
    subs_.Listen(EventType::REFRESH_LANGUAGE, this, &LocalText::Refresh);
    Apply();
}

void LocalText::Apply() {
    // SetKey can run before Awake, so the Text is looked up here as well.
    if (!FindText()) return;
    auto& mgr = LocalizationMgr::Instance();
    std::string args[3];
    size_t count = 0;
    for (const auto* a : {&args0, &args1, &args2}) {
        if (!a->has_value()) break;
        // Arguments are keys themselves. GetValue returns an unknown key unchanged, so a plain
        // number such as "30" can be passed too.
        args[count++] = mgr.GetValue(**a);
    }
    std::string value = mgr.GetValue(key);
    text->text = count ? Format(std::move(value), args, count) : std::move(value);
}

void LocalText::SetKey(const std::string& k) {
    key = k;
    // Arguments left from an earlier key would otherwise be formatted into the new text.
    args0.reset();
    args1.reset();
    args2.reset();
    Apply();
}

void LocalText::SetKey(const std::string& k, const std::string& a0) {
    key = k;
    args0 = a0;
    args1.reset();
    args2.reset();
    Apply();
}

void LocalText::SetKey(const std::string& k, const std::string& a0, const std::string& a1) {
    key = k;
    args0 = a0;
    args1 = a1;
    args2.reset();
    Apply();
}

void LocalText::SetKey(const std::string& k, const std::string& a0, const std::string& a1,
                       const std::string& a2) {
    key = k;
    args0 = a0;
    args1 = a1;
    args2 = a2;
    Apply();
}

void LocalText::Refresh() {
    Apply();
}
