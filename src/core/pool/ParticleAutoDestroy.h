#pragma once

#include "engine/Vocabulary.h"

// Destroys its node when the node's last particle has died.
class ParticleAutoDestroy : public Component {
protected:
    void OnStart() override { particles = Owner().Find<Particles>(); }

    void OnFrame() override {
        if (particles && !particles->IsAlive()) Owner().Destroy();
    }

private:
    Ref<Particles> particles;
};
