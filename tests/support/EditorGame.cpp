/*
 * Runs the level editor on a private copy of the assets and works it through simulated clicks. The
 * files are written while AssetsCopy is built, before Puzzle starts the game on that folder.
 * Clicks go through the screen and let frames pass, after which Layer, AlertText and ReadLevel
 * give what the editor shows or has on disk. LevelText makes file contents to start from.
 */
#include "support/EditorGame.h"

#include <fmt/format.h>

#include "app/BuildInfo.h"
#include "board/bubble/BubbleHandler.h"
#include "data/json/JsonReader.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

// The texts are numbered from 1, so levelTexts[0] becomes 1.txt. With keepShipped they replace the
// shipped levels of the same numbers; without it the folder is emptied first.
AssetsCopy::AssetsCopy(const std::vector<std::string>& levelTexts, bool keepShipped) {
    fs::copy(BuildInfo::kAssetsDir, Path(), fs::copy_options::recursive);
    if (!keepShipped) {
        fs::remove_all(LevelFolder());
        fs::create_directories(LevelFolder());
    }
    for (std::size_t i = 0; i < levelTexts.size(); ++i) {
        if (!engine::WriteFile(LevelFile(static_cast<int>(i) + 1), levelTexts[i])) {
            throw std::runtime_error("Cannot write a level file");
        }
    }
}

fs::path AssetsCopy::LevelFolder(const std::string& set) const {
    return Path() / "Data/text" / set / "split";
}

fs::path AssetsCopy::LevelFile(int number, const std::string& set) const {
    return LevelFolder(set) / fmt::format("{}.txt", number);
}

// AssetsCopy has to stay the first base class: Path() is used to start Puzzle, and the copy must
// be complete by then.
EditorGame::EditorGame(const std::vector<std::string>& levelTexts, bool keepShipped, int width, int height)
    : AssetsCopy(levelTexts, keepShipped),
      Puzzle(Untouched{}, {.width = width, .height = height, .assetsDir = Path(), .editor = true}) {
    if (!WaitUntil([] { return EditSceneHandler::Current() != nullptr; })) throw std::runtime_error("No editor");
    Step(2);
}

// Asks for the current editor on each call instead of keeping it, so a call made while no editor
// shows throws.
EditSceneHandler& EditorGame::Editor() const {
    EditSceneHandler* editor = EditSceneHandler::Current();
    if (!editor) throw std::runtime_error("The editor does not show");
    return *editor;
}

// Goes through the board's own node and the camera that views it, so a moved or scaled board still
// gives the right pixel.
Vec2 EditorGame::CellPoint(Point cell) const {
    const Node& board = *EditBoard().board;
    const Vec3 world = board.LocalToWorld(Coordinate::PuzzleToWorld(cell));
    return EditBoard().viewCamera->WorldToScreen(Vec2(world));
}

// The keys go down before the tap and come up after it, so they are held for the whole press and
// release.
void EditorGame::Click(Point cell, MouseButton button, const std::vector<Key>& keys) {
    for (const Key key : keys) HoldKey(key, true);
    TapAt(CellPoint(cell), button);
    for (const Key key : keys) HoldKey(key, false);
}

void EditorGame::Paint(Point cell, const std::vector<Key>& keys) {
    Click(cell, MouseButton::Left, keys);
}

void EditorGame::Erase(Point cell, const std::vector<Key>& keys) {
    Click(cell, MouseButton::Right, keys);
}

void EditorGame::Click(std::string_view name) {
    Tap(name);
    Step(2);
}

std::string EditorGame::Layer(EditCtrl::Layer layer) const {
    std::vector<std::string> words;
    for (int y = 0; y < EditCtrl::kRows; ++y) {
        for (int x = 0; x < EditCtrl::width; ++x) {
            if (const BubbleHandler* view = EditBoard().At(layer, {x, y})) {
                // A bubble at x 3, y 0 with t 0 and c 2 reads "3,0:0/2". Empty cells add nothing.
                words.push_back(fmt::format("{},{}:{}/{}", x, y, view->bubbleInfo->t, view->bubbleInfo->c));
            }
        }
    }
    return fmt::format("{}", fmt::join(words, " "));
}

std::string EditorGame::AlertText() const {
    // Tested first because Text throws when the node is missing.
    if (!Find("Alert/txtMessage")) return {};
    return Text("Alert/txtTitle") + "|" + Text("Alert/txtMessage");
}

void EditorGame::Answer(bool positive) {
    Tap(positive ? "Alert/btnPositive" : "Alert/btnNegative");
    Step(3);
}

Data::LevelPtr EditorGame::ReadLevel(int number) const {
    return Editor().Folder().Read(number).level;
}

std::vector<int> EditorGame::Numbers() const {
    std::vector<int> numbers;
    for (int n = 1; n <= 400; ++n) {
        // Gives the index stored inside each level, not the file's number, and passes over numbers
        // that give no level.
        if (const Data::LevelPtr level = ReadLevel(n)) numbers.push_back(level->index);
    }
    return numbers;
}

// A "." takes up an x, a blank does not. The row "G.R" gives colour 1 at x 0 and colour 0 at x 2,
// and the colour list [0,1], each colour once and sorted. "num" is one less than the index but at
// least 0: index 5 gives 4, index 0 gives 0.
std::string LevelText(const std::vector<std::string>& rows, int index, const std::string& author) {
    constexpr std::string_view kLetters = "RGBYPO";
    std::vector<std::string> bubbles;
    std::vector<int> colors;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        int x = 0;
        for (const char c : rows[y]) {
            if (c == ' ') continue;
            const std::size_t color = kLetters.find(c);
            if (color != std::string_view::npos) {
                bubbles.push_back(fmt::format(R"({{"x":{},"y":{},"c":{},"t":0}})", x, y, color));
                if (std::ranges::find(colors, static_cast<int>(color)) == colors.end()) {
                    colors.push_back(static_cast<int>(color));
                }
            }
            ++x;
        }
    }
    std::ranges::sort(colors);
    return fmt::format(
        R"({{"author":"{}","index":{},"num":{},"bubbles":[{}],"covers":[],"creators":[],)"
        R"("boardCondition":{{"color":[{}],"startColor":[],"starScore":[100,2000,3000],"moveCount":30}}}})",
        author, index, std::max(0, index - 1), fmt::join(bubbles, ","), fmt::join(colors, ","));
}
