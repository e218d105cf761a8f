/*
 * Runs start-up as two routines side by side: one animates the loading text, while the other
 * fetches the manifest, the catalogues and the scene bundles in turn and then loads the interface.
 * The manifest has to come first, since it names the scene bundles and the later requests need it.
 * All steps share one progress bar. An error is shown in its place, but only the lack of a
 * manifest ends the sequence.
 */
#include "foundation/content/LoaderAndUpdater.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/BundleManifest.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/scenes/InterfaceLoader.h"
#include "foundation/scenes/SceneManagerLoader.h"
#include "foundation/text/GossipText.h"
#include "foundation/text/Language.h"

namespace ebrin {
namespace {

constexpr int kGameFrameRate = 30;
constexpr Seconds kLoadingDotPeriod{0.5f};
constexpr int kMostLoadingDots = 3;
// A transfer has all its bytes a frame or more before its bundle is checked and stored: only that ends a step.
constexpr float kMostOfAStepInFlight = 0.99f;

/// The catalogue of texts has not arrived yet.
const char* LoadingText() {
    switch (static_cast<Local>(Preferences::GetInt(Utils::kLanguagePreference, ToUnderlying(Local::EN)))) {
        case Local::FR: return "Chargement des assets";
        case Local::ES: return "Loading assets ES";
        case Local::PT: return "Loading assets PT";
        default: return "Loading assets ";
    }
}

}  // namespace

REGISTER_COMPONENT(LoaderAndUpdater);

// A process reset empties this, so it must be filled again before the next LoadAssets, which would
// otherwise fetch no catalogue.
std::vector<CatalogueLoader> LoaderAndUpdater::m_CatalogueLoaders;
ON_PROCESS_RESET(LoaderAndUpdater::m_CatalogueLoaders.clear());

void LoaderAndUpdater::OnStart() {
    // Hidden until the manifest is in, because the number of steps is not known before that.
    m_ProgressBar->SetActive(false);
    Application::SetTargetFrameRate(kGameFrameRate);
    Application::SetKeepsDisplayAwake(true);
    StartRoutine(TextAnimation());
    StartRoutine(StartLoadAssets());
}

Routine LoaderAndUpdater::TextAnimation() {
    for (;;) {
        m_TextLoadingText->SetText(LoadingText() + NextPointString());
        co_await kLoadingDotPeriod;
    }
}

std::string LoaderAndUpdater::NextPointString() {
    // The modulus is one more than the most dots, so that no dots is a state too: after 3 comes (3
    // + 1) % 4 = 0.
    l_NbPoint = (l_NbPoint + 1) % (kMostLoadingDots + 1);
    return std::string(l_NbPoint, '.');
}

Routine LoaderAndUpdater::StartLoadAssets() {
    // The awaited fetch returns nothing, so this flag is how the callback reports success. The
    // callbacks may refer to locals, since the routine's frame lives on across the co_await.
    bool hasManifest = false;
    const ErrorAction showError = [this](const std::string& error) { ShowError(error); };
    const BundleAction takeManifest = [&](const BundleRef& bundle) {
        // The callback runs inside the fetch, so a fault is caught here, before it can leave
        // through that routine.
        try {
            StoreManifest(bundle);
            hasManifest = true;
        } catch (const BundleError& fault) {
            Log::Error("{}", fault.what());
            ShowError(fault.what());
        }
    };
    const std::string address = Utils::ManifestAddress();
    co_await DownloadAssetBundle(address, takeManifest, showError);
    if (!hasManifest) co_return;

    m_ProgressBar->SetActive(true);
    co_await LoadAssets(false);
    m_InterfaceLoader->LoadInterface();
}

Routine LoaderAndUpdater::LoadAssets(bool isInterfaceMapTesting) {
    std::vector<std::string> sceneBundles = m_AssetManifest->BundleNames();
    // Keeps the names that contain "scenes/" anywhere.
    std::erase_if(sceneBundles, [](const std::string& name) { return name.find("scenes/") == std::string::npos; });

    const auto total = static_cast<float>(m_CatalogueLoaders.size() + sceneBundles.size());
    float done = 0;
    const ProgressAction progress = [&](float fraction) {
        // With one of four steps done and the second half way, this is (1 + 0.5) / 4, shown as
        // 37%. A full transfer shows 49%, and countStep then makes it 50%. With no steps nothing
        // calls it, so `total` is never a zero divisor.
        ShowProgress((done + std::min(fraction, kMostOfAStepInFlight)) / total);
    };
    const ErrorAction error = [this](const std::string& text) { ShowError(text); };
    // A fetch makes no last call of its own, and one that the cache serves makes none at all.
    const auto countStep = [&] { ShowProgress(++done / total); };

    for (const CatalogueLoader loader : m_CatalogueLoaders) {
        // One at a time, in the order of the list. A loader ends whether its fetch worked or not,
        // so a failure still counts as a step and the next loader runs.
        co_await loader(this, progress, error);
        countStep();
    }
    if (isInterfaceMapTesting) co_return;

    for (const std::string& bundleName : sceneBundles) {
        co_await SceneManagerLoader::DownloadScene(this, bundleName, progress, error);
        countStep();
    }
}

void LoaderAndUpdater::ShowProgress(float fill) {
    m_PercentImage->SetFill(fill);
    // Cut rather than rounded, so 99.9 shows as 99% and 100% waits for the last step.
    m_PercentAmount->SetText(fmt::format("{}%", TruncateToInt(fill * 100)));
}

void LoaderAndUpdater::ShowError(const std::string& error) {
    // Loading goes on after an error, but nothing turns the bar on again. A later error replaces
    // the text of an earlier one.
    m_ProgressBar->SetActive(false);
    m_ErrorText->SetText("Error: " + error);
}

}  // namespace ebrin
