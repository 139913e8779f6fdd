// Where A/B test settings would be applied, once the platform has checked its remote services. It never does.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

class FirebaseABTestManager : public Component {
public:
    std::string bundleOrder;

    // Made on first use.
    static FirebaseABTestManager& Instance();

protected:
    void OnStart() override;

private:
    static inline Ref<FirebaseABTestManager> _instance;
};
