// A busy block in front of one camera: a dimming plane, a spinning circle and a message. Its parts are drawn for a view
// one unit wide, and scaled to the camera's.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

class MessageBlock : public Component {
public:
    // Fills the template "MessageBlock".
    static void Build(Node& root);

    Ref<Node> circle;
    Ref<Node> message;
    Ref<Node> plane;
    float fadeTarget = 0.5f;

    std::string Text() const { return message->Get<Label>().Text(); }
    void SetText(const std::string& text) { message->Get<Label>().SetText(text); }

    void Show(Camera& cam);
    void Hide();
    void UpdateScale(const Camera* cam);
    static Vec3 GetCameraScale(const Camera& cam) { return {cam.ViewSize(), 1}; }
    void SetPlaneColor(Color color) { plane->Get<Renderer>().SetTint(color); }
};
