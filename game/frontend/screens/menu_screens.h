#pragma once

namespace engine {
class Transform;
}

class PupAge;
class UILanguage;
class UILoading;
class UIPause;
class UIPopupNoInternet;
class UIPopupRate;
class UISetting;
namespace Tolvane {
class AdmobNativeUI;
}

// The menus' screens and popups, each laid out with the menu kit under the UI root for the
// 1280 x 720 reference canvas and down to 4:3. Each comes back built active: the caller puts
// it away until it is shown.
UILoading& BuildLoadingScreen(engine::Transform& root);
UIPause& BuildPauseScreen(engine::Transform& root);
UISetting& BuildSettingsScreen(engine::Transform& root);
UIPopupRate& BuildRatePopup(engine::Transform& root);
UIPopupNoInternet& BuildNoInternetPopup(engine::Transform& root);
// The first start's language and age popups.
UILanguage& BuildLanguagePopup(engine::Transform& root);
PupAge& BuildAgePopup(engine::Transform& root);
// Home's native advert banner, filled by the advert controller when one loads.
Tolvane::AdmobNativeUI& BuildNativeBanner(engine::Transform& root);
