// Marks the camera on its node as one through which touch items can be hit.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dUICamera : public Component {
public:
    // Narrows the layers that the camera sees to those that can be touched.
    LayerMask raycastLayerMask = engine::kAllLayers;

    Camera& HostCamera() const { return Owner().Get<Camera>(); }
    LayerMask FilteredMask() const { return HostCamera().layers & raycastLayerMask; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
