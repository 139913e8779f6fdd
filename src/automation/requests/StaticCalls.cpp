/*
 * Binds class and method names to callables over the game's static queries. CallStatic finds an
 * entry, collects as many texts as its parameterCount says and invokes it; the result travels back
 * as text. Query wraps the plain functions without parameters, while entries that need an argument
 * or a node's name are written as lambdas.
 */
#include "automation/requests/StaticCalls.h"

#include "core/director/Director.h"
#include "data/profile/Profile.h"
#include "data/wallet/Wallet.h"
#include "engine/Vocabulary.h"
#include "services/store/Coffrel.h"
#include "ui/scene/Scene.h"

namespace Qorx {
namespace {

// Goes through Value, so a query whose result Value cannot be built from does not compile.
template <class T>
std::optional<std::string> TextOf(T value) {
    return Value(value).ToText();
}

// A null node gives the empty text, so having no current popup is an ordinary answer and not a
// failure.
std::string NameOf(const Node* node) {
    return node ? node->Name() : "";
}

// Keeps the function pointer, not a result, so each call asks the game afresh. R cannot be void,
// because TextOf needs a value to convert.
template <class R>
StaticCalls::Method Query(R (*query)()) {
    return {0, [query](const StaticCalls::Arguments&) { return TextOf(query()); }};
}

}  // namespace

// Built once, at the first call. The texts are what requests must send, whatever the C++ functions
// are called. parameterCount must cover every index that the lambda reads: GetItemCount reads
// args[0] and so declares 1, as with 0 it would get an empty vector. A missing argument arrives
// there as an empty optional and is read as the empty text.
const std::map<std::string, std::map<std::string, StaticCalls::Method>, std::less<>>& StaticCalls::Table() {
    using Tarnwell::Profile;
    static const std::map<std::string, std::map<std::string, Method>, std::less<>> table{
        {"Tarnwell.Wallet",
         {{"GetItemCount",
           {1, [](const Arguments& args) { return TextOf(Tarnwell::Wallet::GetItemCount(args[0].value_or(""))); }}},
          {"hasNonConsumable", Query(&Tarnwell::Wallet::hasNonConsumable)},
          {"IsValid", Query(&Tarnwell::Wallet::IsValid)}}},
        {"Tarnwell.Profile",
         {{"UserLv", Query(&Profile::UserLv)},
          {"IsAdTest", Query(&Profile::IsAdTest)},
          {"IsEnableCheat", Query(&Profile::IsEnableCheat)},
          {"IsIapWhale", Query(&Profile::IsIapWhale)},
          {"UUID", Query(&Profile::UUID)},
          {"InstallVersion", Query(&Profile::InstallVersion)},
          {"ToString", Query(&Profile::ToString)}}},
        {"Tarnwell.Store.Coffrel", {{"IsRich", Query(&Tarnwell::Store::Coffrel::IsRich)}}},
        {"Scene",
         {{"CurrentScene", {0, [](const Arguments&) { return std::optional(NameOf(Scene::CurrentScene())); }}},
          {"CurrentPopup", {0, [](const Arguments&) { return std::optional(NameOf(Scene::CurrentPopup())); }}},
          {"IsPopupOpen", {0, [](const Arguments&) { return TextOf(Scene::IsPopupOpen()); }}},
          {"IsLocked", Query(&Scene::IsLocked)},
          {"IsChangingScene", Query(&Scene::IsChangingScene)},
          {"IsChangingEngineScene", Query(&Scene::IsChangingEngineScene)}}},
        {"Director",
         {{"GetLastLevelNumber", Query(&Director::GetLastLevelNumber)},
          {"ClearLastLevel", Query(&Director::ClearLastLevel)},
          {"IsDailyChallengeTime", Query(&Director::IsDailyChallengeTime)},
          {"IsCountingDailyChallenge", Query(&Director::IsCountingDailyChallenge)},
          {"GetDailyChallengeReward", Query(&Director::GetDailyChallengeReward)},
          {"CompleteToDayChallenge", Query(&Director::CompleteToDayChallenge)}}},
    };
    return table;
}

}  // namespace Qorx
