// A bare board for the tests of this folder: a grid, a controller that only says what kind of level is on, and a host
// for the bubbles' routines.
#pragma once

#include <sstream>

#include "board/grid/BubbleGrid.h"
#include "core/pool/TWPool.h"
#include "data/DataContainer.h"
#include "play/PuzzleCtrl.h"
#include "support/Game.h"

using Cells = std::vector<Point>;
using Colors = std::vector<int>;

inline void PrintTo(const Point& cell, std::ostream* out) {
    *out << cell.ToString();
}

class BoardFixture : public testing::Test {
protected:
    // What a routine has reported, and when.
    struct Report {
        int calls = 0;
        int score = -1;
        double time = 0;
    };

    BoardFixture() {
        Root::SetPostfix("MASTER");
        Node::Build("controller", nullptr, [this](Node& node) {
            controller = node.Add<PuzzleCtrl>();
            controller->SetEnabled(false);
            controller->center = node.AddChild("center");
            controller->spinnerCenter = controller->center->AddChild("spinnerCenter");
            controller->grid = grid = controller->spinnerCenter->AddChild("grid").Add<BubbleGrid>();
        });
        Coordinate::PC = controller;
        grid->Init();
    }

    BubbleHandler& Add(Point cell, BubbleType type, int color = 0, int z = BubbleGrid::kMainZ) {
        const int margin = controller->isSpinner ? 4 : 0;
        return *grid->Create({cell.x - margin, cell.y - margin, color, TypeCode(type)}, levelColors, false, z);
    }

    // One text a row: R G B Y P O are colours, '.' is empty, 'C' a cloud and '#' a brick.
    void Draw(const std::vector<std::string>& rows, int firstRow = 0) {
        for (int y = firstRow; const std::string& row : rows) {
            std::istringstream marks(row);
            char mark = 0;
            for (int x = 0; marks >> mark; ++x) {
                const std::size_t color = std::string_view("RGBYPO").find(mark);
                if (color != std::string_view::npos) Add({x, y}, BubbleType::Normal, static_cast<int>(color));
                if (mark == 'C' || mark == '#') Add({x, y}, mark == 'C' ? BubbleType::Cloud : BubbleType::Lego);
            }
            ++y;
        }
    }

    static Cells CellsOf(const BubbleList& bubbles) {
        Cells cells;
        for (const BubbleHandler* bubble : bubbles) cells.push_back(bubble->Cell());
        return cells;
    }

    // The pictures that are drawn for a bubble, in the order of its nodes.
    static std::vector<std::string> Pictures(const BubbleHandler& bubble) {
        std::vector<std::string> names;
        for (const Sprite* sprite : bubble.Owner().FindAllBelow<Sprite>()) {
            if (!sprite->Owner().IsDoomed()) names.push_back(sprite->PictureName());
        }
        return names;
    }

    void Run(Routine routine) { grid->Start(std::move(routine)); }

    // Starts a fresh `report`, whose time counts from now.
    BubbleHandler::ReturnPoint Reporter() {
        report = {};
        return [this, start = Time::Now()](BubbleHandler*, int score) {
            report = {report.calls + 1, score, Time::Now() - start};
        };
    }

    Game game{{.boot = Boot::Registered}};
    Ref<PuzzleCtrl> controller;
    Ref<BubbleGrid> grid;
    Colors levelColors{1, 3};
    Report report;
};
