/*
 * Registers the game's node templates and stage builders, and puts the "Play" stage together from
 * code. RegisterGame registers the templates first, then hands each builder to Stages under the
 * name by which the stage is loaded. BuildPlayStage adds the service roots before the screens, and
 * each helper fills the one node it is given. The helpers keep no state of their own: what they
 * set up lives on the nodes of the stage.
 */
#include "app/Stages.h"

#include "app/BuildInfo.h"
#include "board/BoardTemplates.h"
#include "core/consent/ConsentLayouts.h"
#include "core/director/Director.h"
#include "core/native/DeviceInfo.h"
#include "core/platform/Module.h"
#include "core/platform/PlatformContext.h"
#include "editor/EditorScreens.h"
#include "meta/MetaScreens.h"
#include "play/PuzzleLayout.h"
#include "playscene/PlayScreens.h"
#include "services/Services.h"
#include "services/diagnostics/StelvarHelper.h"
#include "ui/UiTemplates.h"
#include "ui/kit/MemberRoots.h"
#include "ui/text/TextMeshEx.h"

namespace {

void RegisterTemplates() {
    // The builder is empty, so this template adds nothing to its node.
    Templates::Register(Tarnwell::Module::ModuleCntx, [](Node&) {});
    RegisterConsentTemplates();
    RegisterBoardTemplates();
    RegisterPlayTemplates();
    RegisterUiTemplates();
    Services::RegisterTemplates();
    RegisterPlaySceneTemplates();
    RegisterMetaTemplates();
    RegisterEditorTemplates();
}

void AddPlatformContext(Node& node) {
    auto& context = node.Add<Tarnwell::PlatformContext>();
    context.pubID = "tarnwell";
    context.appID = "Lumora";
    context.appDisplayName = "Lumora";
    context.bundleIdentifier = "com.tarnwell.lumora";
    context.bundleVersion = BuildInfo::kVersion;
    // Both version fields take the same build constant, so they cannot drift apart.
    context.revision = BuildInfo::kVersion;
    context.sharedRevision = "1";
    context.storeType = Tarnwell::PlatformContext::StoreType::GoogleStore;
}

void AddDirector(Node& node) {
    node.Add<TextMeshEx>();
    auto& director = node.Add<Director>();
    director.supportAddress = DeviceInfo::Setting("supportAddress", "support@lumora.example");
    director.privacyPolicyURL = DeviceInfo::Setting("privacyPolicyURL", "https://lumora.example/privacy");
}

// Roots wake in the order in which they are added, and each of these may rely on those before it.
void AddServices(Stage& stage) {
    AddPlatformContext(stage.AddRoot("PlatformContext"));
    Services::AddLedger(stage.AddRoot("CoffrelContext"));
    Services::AddAdsManager(stage.AddRoot("AdsManager"));
    Services::AddPurchaseController(stage.AddRoot("InappController"));
    stage.AddRoot("StelvarHelper").Add<StelvarHelper>();
    Services::AddAdFacade(stage.AddRoot("AdManager"));
    AddDirector(stage.AddRoot("Director"));
    Services::AddPromotionList(stage.AddRoot("StoreManager"));
}

// Assets/Settings/SceneGraph.json lists the same screens for the test agent.
void BuildPlayStage(Stage& stage) {
    AddServices(stage);
    // Made once the service roots are in the stage, and shared by the three groups of screens,
    // which all add to this same stage.
    const MemberRoots roots(stage);
    AddPlayScreens(roots);
    AddMetaScreens(roots);
    AddEditorScreens(roots);
}

}  // namespace

void RegisterGame() {
    RegisterTemplates();
    // The builders are passed as functions. The names are the keys for loading, so a renamed stage
    // has to change wherever it is loaded by name.
    Stages::Register("Loading", BuildLoadingStage);
    Stages::Register("Play", BuildPlayStage);
}
