/*
 * Fills a text label that is either assigned beforehand or found on the same object in Awake, and
 * announces each activation through a shared event.
 */
#include "game/app/data/version_info.h"

#include "platform/ui/text.h"

void VersionInfo::SetText(std::string text) {
    if (engine::Text* label = version.get()) label->SetText(std::move(text));
}

std::string VersionInfo::Describe(const std::string& appVersion, int bundleVersion) {
    return "VERSION " + appVersion + " [" + std::to_string(bundleVersion) + "]";
}

void VersionInfo::Awake() {
    if (!version) version = GetComponent<engine::Text>();
}

void VersionInfo::OnEnable() {
    shown.Invoke();
}
