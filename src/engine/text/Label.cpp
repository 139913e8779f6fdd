/*
 * Lays out text in ems, scales it to local units and turns it into one quad for each visible
 * letter of an outline, a shadow or the text itself. The setters only mark the layout as stale;
 * Arrange() redoes it when the bounds, the drawing or the mesh next need it. PrepareToDraw() must
 * have chosen a raster size before BuildMesh() gives quads, and it asks for a new mesh when that
 * size or the font's glyph generation changes.
 */
#include "engine/text/Label.h"

#include "engine/base/Text.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kFontSizePerUnit = 10;

float WidthOf(std::u32string_view line) {
    float width = 0;
    for (const char32_t code : line) width += Font::Get().Advance(code);
    return width;
}

// Breaks at line feeds, and between words where a line would be wider than `limit` ems (0 for no limit).
std::vector<std::u32string_view> BreakLines(std::u32string_view text, float limit) {
    // The lines are views into `text`, which must outlive them.
    std::vector<std::u32string_view> lines;
    std::size_t start = 0;
    std::size_t lastBlank = 0;
    float width = 0;
    // The end of the text counts as a line feed, so even an empty text gives one line, and the
    // line count that the height is computed from is at least 1.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
            width = 0;
            continue;
        }
        if (text[i] == ' ') lastBlank = i;
        width += Font::Get().Advance(text[i]);
        // A word with no blank before it on its line stays whole, however wide. With a limit of 4
        // and letters 1 wide, "ab cd" passes the limit at "d": "ab" becomes a line, and the next
        // starts at "c" with a width of 2.
        if (limit > 0 && width > limit && lastBlank > start) {
            lines.push_back(text.substr(start, lastBlank - start));
            start = lastBlank + 1;
            width = WidthOf(text.substr(start, i + 1 - start));
        }
    }
    return lines;
}

}  // namespace

Label::Label(std::string text, const LabelStyle& style) : content(std::move(text)) {
    SetStyle(style);
}

void Label::SetText(std::string_view value) {
    if (value == content) return;
    content = value;
    Changed();
}

void Label::SetFontSize(float size) {
    if (std::exchange(style.fontSize, size) != size) Changed();
}

void Label::SetStyle(const LabelStyle& value) {
    style = value;
    SetTint(style.color);
    Changed();
}

void Label::Changed() {
    isArranged = false;
    Invalidate();
}

Rect Label::LocalBounds() {
    Arrange();
    return block;
}

void Label::Describe(ClassTable& table) const {
    table.Property("Text", &Label::Text).Property("FontSize", &Label::FontSize);
}

void Label::Arrange() {
    if (std::exchange(isArranged, true)) return;
    std::u32string codes = text::Decode(content);
    // A carriage return before a line feed would otherwise be measured and placed like a letter's
    // advance.
    std::erase(codes, U'\r');

    const auto heightOf = [this](const auto& lines) {
        return 1 + style.lineSpacing * static_cast<float>(lines.size() - 1);
    };
    em = style.fontSize / kFontSizePerUnit;
    // The wrap width is in units and the breaking in ems, so the limit grows as the em shrinks.
    std::vector<std::u32string_view> lines = BreakLines(codes, style.wrapWidth / em);
    // Smaller letters wrap differently, so the height is approached in steps.
    constexpr float kShrinkStep = 0.95f;
    // Two lines at a spacing of 1.15 are 2.15 ems high. With an em of 0.5 and a maximum height of
    // 1, that is 1.075, then 1.021, then 0.970, which fits if the breaks stay the same.
    while (style.maxHeight > 0 && heightOf(lines) * em > style.maxHeight) {
        em *= kShrinkStep;
        lines = BreakLines(codes, style.wrapWidth / em);
    }
    float widest = 0;
    for (const std::u32string_view line : lines) widest = std::max(widest, WidthOf(line));
    // The breaks are kept here and the em is set to fit exactly: 8 ems at 0.5 make 4 units, and a
    // limit of 3 gives an em of 0.375. The wrap width counts too, for a single word that is wider
    // than it.
    for (const float limit : {style.maxWidth, style.wrapWidth}) {
        if (limit > 0 && widest * em > limit) em = limit / widest;
    }

    const Vec2 size = Vec2(widest, heightOf(lines)) * em;
    block = {-size * style.anchor, size * (1.0f - style.anchor)};
    letters.clear();
    // With capitals 0.73 high, the baseline lies 0.865 em below the top, which leaves 0.135 em
    // both above and below the capitals.
    float baseline = block.max.y - (1 + Font::kCapHeight) / 2 * em;
    for (const std::u32string_view line : lines) {
        float x = -WidthOf(line) * em * style.anchor.x;
        for (const char32_t code : line) {
            if (code > ' ') letters.push_back({code, {x, baseline}});
            x += Font::Get().Advance(code) * em;
        }
        baseline -= style.lineSpacing * em;
    }
}

void Label::PrepareToDraw(float pixelsPerUnit) {
    Arrange();
    const int wanted = Font::RasterSizeFor(em * pixelsPerUnit);
    // A new generation voids the texture areas in the mesh, even at the same size.
    if (wanted == rasterSize && glyphGeneration == Font::Get().Generation()) return;
    rasterSize = wanted;
    glyphGeneration = Font::Get().Generation();
    Invalidate();
}

void Label::BuildMesh(Mesh& mesh) {
    Arrange();
    if (rasterSize == 0) return;
    Font& font = Font::Get();
    mesh.texture = &font.Page();
    const auto addLetters = [&](int outline, float drop, Color color) {
        for (const Placed& letter : letters) {
            const Font::Glyph glyph = font.GlyphOf(letter.code, rasterSize, outline);
            const Vec2 pen = letter.pen - Vec2(0, drop * em);
            mesh.AddQuad({pen + glyph.area.min * em, pen + glyph.area.max * em}, glyph.uv, color);
        }
    };
    // A thin outline is kept at one pixel at least, as 0 would ask the font for the filled letter.
    const int outline = style.outline > 0 ? std::max(RoundToInt(style.outline * static_cast<float>(rasterSize)), 1) : 0;
    if (style.shadow > 0) addLetters(outline, style.shadow, style.outlineColor);
    if (outline > 0) addLetters(outline, 0, style.outlineColor);
    // What was added so far keeps its own colour; the letters that follow are white, so that the
    // tint alone colours them.
    mesh.untintedVertices = mesh.vertices.size();
    addLetters(0, 0, Color::White());
}

}  // namespace engine
