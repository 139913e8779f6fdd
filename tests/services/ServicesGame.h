// The services without the game's screens, woken and started as in the real stage, with local logging on.
#pragma once

#include <gmock/gmock.h>

#include "core/platform/Platform.h"
#include "data/wallet/Wallet.h"
#include "device/Device.h"
#include "services/Services.h"
#include "services/diagnostics/Debugger.h"
#include "support/Game.h"
#include "support/StandIns.h"

using testing::ElementsAre;
using testing::IsEmpty;

class ServicesGame : public Game {
public:
    // `adjust` may change the services' fields before they wake.
    explicit ServicesGame(GameSetup setup = {}, const std::function<void(Node&)>& adjust = {})
        : Game(Unbooted(std::move(setup))) {
        Debugger::SetEnableLocalLog(true);
        Node::Build("Services", nullptr, [&](Node& node) {
            node.Add<Tarnwell::PlatformContext>().appID = "Lumora";
            for (const auto add : {Services::AddLedger, Services::AddAdsManager, Services::AddPurchaseController,
                                   Services::AddAdFacade, Services::AddPromotionList}) {
                add(node);
            }
            if (adjust) adjust(node);
        });
        Tarnwell::Platform::Init();
        Debugger::SetEnableLocalLog(true);
        Step(5);
    }

    device::DeviceConfig& Config() const { return device::Device::Get().config; }
    int Coins() const { return Tarnwell::Wallet::GetItemCount("coin"); }

private:
    static GameSetup Unbooted(GameSetup setup) {
        setup.boot = Boot::Registered;
        return setup;
    }
};

// Collects what a callback is told, to show that it is told exactly once.
template <class T = bool>
struct Answers : std::vector<T> {
    auto Callback() {
        return [this](const T& answer) { this->push_back(answer); };
    }
};
