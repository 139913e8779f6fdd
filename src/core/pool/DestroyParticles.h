#pragma once

#include "engine/Vocabulary.h"

// Destroys its node after one run of the node's particles, even with some still in the air.
class DestroyParticles : public Component {
protected:
    void OnStart() override { Owner().DestroyAfter(Owner().Get<Particles>().Duration()); }
};
