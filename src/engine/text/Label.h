// Draws text of one or more lines in the game's font, with Hangul from a fallback font. The tint colours the letters;
// the outline has a colour of its own and shares the tint's alpha.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Renderer.h"

namespace engine {

struct LabelStyle {
    // 10 is an em of one unit; at 640x1136, 3.5 is 20 pixels.
    float fontSize = 5;
    Color color = Color::White();
    Color outlineColor = Color::Black();
    // As a share of the em; 0.1 is a sturdy outline.
    float outline = 0;
    // How far the outline is repeated below the letters, as a share of the em.
    float shadow = 0;
    // The point of the text block that lies on the node; its x also aligns the lines.
    Vec2 anchor = Align::Center;
    // Lines break between words at this width; 0 for never.
    float wrapWidth = 0;
    // The text shrinks to stay within these; 0 for no limit.
    float maxWidth = 0;
    float maxHeight = 0;
    // From baseline to baseline, in ems.
    float lineSpacing = 1.15f;
};

class Label : public Renderer {
public:
    explicit Label(std::string text = {}, const LabelStyle& style = {});

    const std::string& Text() const { return content; }
    void SetText(std::string_view value);
    float FontSize() const { return style.fontSize; }
    void SetFontSize(float size);
    const LabelStyle& Style() const { return style; }
    // Also sets the tint to the style's colour.
    void SetStyle(const LabelStyle& value);

    // The text block after wrapping and shrinking, without the outline.
    Rect LocalBounds() override;

protected:
    void Describe(ClassTable& table) const override;
    void BuildMesh(Mesh& mesh) override;
    void PrepareToDraw(float pixelsPerUnit) override;

private:
    struct Placed {
        char32_t code;
        // On the baseline, in local units.
        Vec2 pen;
    };
    void Arrange();
    void Changed();

    std::string content;
    LabelStyle style;
    std::vector<Placed> letters;
    Rect block;
    float em = 0;
    bool isArranged = false;
    int rasterSize = 0;
    int glyphGeneration = 0;
};

}  // namespace engine
