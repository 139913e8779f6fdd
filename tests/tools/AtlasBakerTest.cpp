/*
 * Runs the built bake_atlas tool through the shell on small SVG sheets and checks what it leaves
 * behind. Each test writes its art into a fresh temporary folder, calls Bake(), and then reads
 * either the atlas's JSON and raw pixels or the captured error text.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/BuildInfo.h"
#include "engine/draw/Image.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"

using nlohmann::json;
using testing::HasSubstr;

namespace {

class AtlasBaker : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) {
        ASSERT_TRUE(engine::WriteFile(folder / "art" / file, text));
    }
    void Draw(const std::string& file, const std::string& body) { Write(file, "<svg>" + body + "</svg>"); }
    std::string Read(const std::string& file) const { return engine::ReadFile(folder / file).value(); }

    // The tool's folders are given relative to the temporary one, hence the cd. Each run
    // overwrites `errors`, so a test reads the messages of its latest bake alone.
    bool Bake() const {
        const std::string command = fmt::format("cd '{}' && '{}/tools/bake_atlas' art pond out cache 2>errors",
                                                folder.Path().string(), BuildInfo::kBuildDir);
        return std::system(command.c_str()) == 0;
    }

    TempDir folder;
};

TEST_F(AtlasBaker, BakesEachPaletteRowPremultipliedAndExtruded) {
    Write("palettes.json", R"({"inks": [{"name": "red", "ink": "#f00"}, {"name": "blue", "ink": "#00f"}]})");
    Draw("common.svg", "<defs><rect id='sheet' x='-99' y='-99' width='500' height='500' opacity='.2'/></defs>");
    // One symbol yields a sprite per palette row, with {name} and {ink} filled in from it: here
    // tile_red and tile_blue. The shared sheet is far larger than the viewBox, so its colour
    // reaches every edge.
    Draw("pond/tiles.svg",
         "<symbol id='tile_{name}' data-palette='inks' viewBox='-25 -10 100 50' data-border='1 2 3 4'>"
         "<use href='#sheet' fill='{ink}'/></symbol>");
    ASSERT_TRUE(Bake()) << Read("errors");

    const json blue = json::parse(Read("out/pond.json"))["sprites"]["tile_blue"];
    // A hundred SVG units make one unit here, so 100 by 50 becomes 1 by 0.5. The pivot is the SVG
    // origin as a fraction of the box: 25 / 100 from the left, and 10 / 50 from the top, which is
    // 0.8 from the bottom. In the border the second and fourth numbers change places.
    EXPECT_EQ(blue["size"], json({1.0, 0.5}));
    EXPECT_EQ(blue["pivot"], json({0.25, 0.8}));
    EXPECT_EQ(blue["border"], json({0.01, 0.04, 0.03, 0.02}));
    const auto [x, y, width, height] = blue["rect"].get<std::array<int, 4>>();
    const json size = json::parse(Read("out/pond.json"))["pages"][0];
    const std::string pixels = Read("out/pond_0.rgba");
    const engine::Image page{size["width"], size["height"], {pixels.begin(), pixels.end()}};
    // Both points lie two pixels outside the sprite's rectangle, diagonally off opposite corners,
    // where there is colour only if the edges were extruded.
    for (const engine::Color corner : {page.At(x - 2, y - 2), page.At(x + width + 1, y + height + 1)}) {
        // Premultiplied, full blue at an opacity of 0.2 is 255 * 0.2 = 51, or 0x33.
        EXPECT_EQ(corner, engine::Color::Hex(0x000033, 0.2f));
    }
}

TEST_F(AtlasBaker, NamesTheSheetAtFault) {
    // Stands in another folder than the faulty sheet, so the duplicate id is found across folders.
    Draw("other/taken.svg", "<symbol id='taken' viewBox='0 0 9 9'/>");
    const std::pair<const char*, const char*> faults[] = {
        {"<symbol id='a' viewBox='0 0 9 9'>", "line 1"},
        {"<symbol id='a'/>", "viewBox"},
        {"<symbol id='a' viewBox='0 0 9 9'><rect fill='url(#nothing)'/></symbol>", "#nothing"},
        {"<symbol id='taken' viewBox='0 0 9 9'/>", "taken.svg"},
        {"<symbol id='a' viewBox='0 0 9000 9'/>", "larger than a page"},
    };
    for (const auto& [body, reason] : faults) {
        // Overwrites the previous sheet, so each bake meets exactly one fault.
        Draw("pond/faulty.svg", body);
        EXPECT_FALSE(Bake()) << body;
        EXPECT_THAT(Read("errors"), testing::AllOf(HasSubstr("faulty.svg"), HasSubstr(reason)));
    }
}

}  // namespace
