/*
 * Keeps the editor's controls and the level conditions in step, in both directions. Bind
 * subscribes handlers that parse a control's text when an edit ends and store it in the
 * conditions; Refresh, run each frame, formats the stored values and writes only those that differ
 * from what a control shows. Clear type, shape and package are labels, so the Next functions step
 * them through their enums instead. The number of the other level has no stored value and is
 * parsed on demand by OtherLevel.
 */
#include "editor/panel/EditorPanel.h"

#include <fmt/format.h>

#include <array>

namespace {

// A letter's index is its colour code, and ReadColors casts that index back to BubbleColor, so the
// order here must follow the enum's values.
constexpr std::array<char, ColorCode::kColorCount> kLetters{'R', 'G', 'B', 'Y', 'P', 'O'};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The appended blank ends the last word, so the loop needs no extra step after it. Runs of
    // blanks and commas yield no empty words: "1, 2" gives "1" and "2".
    for (const char c : text + " ") {
        if (c == ' ' || c == ',') {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    return words;
}

// A field with focus is left alone, because Refresh runs every frame and would otherwise overwrite
// what the designer is typing.
void Show(engine::CanvasField* field, const std::string& text) {
    if (field && !field->HasFocus() && field->Text() != text) field->SetTextSilently(text);
}

void Show(Label* label, std::string_view text) {
    if (label && label->Text() != text) label->SetText(std::string(text));
}

// Steps to the following enumerator; `end` is exclusive, and reaching it wraps round to the value
// 0.
template <class Enum>
Enum Next(Enum value, Enum end) {
    const int next = static_cast<int>(value) + 1;
    return next >= static_cast<int>(end) ? Enum{} : static_cast<Enum>(next);
}

void OnEnd(engine::CanvasField* field, Component& owner, std::function<void(const std::string&)> store) {
    field->onEndEdit.Subscribe(owner, std::move(store));
}

}  // namespace

// Codes 0 and 5 become "R O"; a code without a letter is written as its number, which ReadColors
// takes back as a code.
std::string EditorPanel::ColorsText(const std::vector<BubbleColor>& colors) {
    std::vector<std::string> words;
    for (const BubbleColor color : colors) {
        const int code = static_cast<int>(color);
        words.push_back(code >= 0 && code < ColorCode::kColorCount ? std::string(1, kLetters[code])
                                                                   : std::to_string(code));
    }
    return fmt::format("{}", fmt::join(words, " "));
}

// Letters may also follow one another without blanks: "RGBO".
std::vector<BubbleColor> EditorPanel::ReadColors(const std::string& text) {
    std::vector<BubbleColor> colors;
    for (const std::string& word : Words(text)) {
        // The number test comes first, and a word that reads as a number is taken as a code
        // without a range check. Only other words are read letter by letter, so "rgbo" gives the
        // codes 0, 1, 2 and 5.
        if (const auto code = text::ToInt(word)) {
            colors.push_back(static_cast<BubbleColor>(*code));
            continue;
        }
        for (const char c : word) {
            const auto letter = std::ranges::find(kLetters, static_cast<char>(std::toupper(c)));
            // Characters that name no colour are dropped, and the rest of the word still counts.
            if (letter != kLetters.end()) colors.push_back(static_cast<BubbleColor>(letter - kLetters.begin()));
        }
    }
    return colors;
}

std::string EditorPanel::NumbersText(const std::vector<int>& numbers) {
    return fmt::format("{}", fmt::join(numbers, " "));
}

// Words that are not numbers are skipped, so the list has as many entries as there were readable
// words, possibly none.
std::vector<int> EditorPanel::ReadNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& word : Words(text)) {
        if (const auto number = text::ToInt(word)) numbers.push_back(*number);
    }
    return numbers;
}

std::string_view EditorPanel::NameOf(EditClearType type) {
    switch (type) {
        case EditClearType::CollectRubberDuck: return "CollectRubberDuck";
        case EditClearType::Spinner: return "Spinner";
        default: return "AllBurst";
    }
}

std::string_view EditorPanel::NameOf(BOARD_SHAPE shape) {
    static constexpr std::array<std::string_view, 8> kNames{"CUSTOM", "HEXAGON", "TRIANGLE",      "STAR",
                                                            "CIRCLE", "DIAMOND", "PARALLELOGRAM", "RECTANGLE"};
    // The unsigned cast turns a negative value into a huge index, so the one bound check catches
    // both ends. MAX_COUNT, which is 8, also falls back to "CUSTOM".
    const auto index = static_cast<std::size_t>(shape);
    return index < kNames.size() ? kNames[index] : "CUSTOM";
}

std::string_view EditorPanel::NameOf(GENERATOR_PACKAGE_NAME package) {
    static constexpr std::array<std::string_view, 11> kNames{
        "ALL", "HEXA", "QUAD", "TRI", "VER", "HEXA_QUAD", "HEXA_TRI", "HEXA_VER", "QUAD_TRI", "QUAD_VER", "TRI_VER"};
    const auto index = static_cast<std::size_t>(package);
    return index < kNames.size() ? kNames[index] : "ALL";
}

// The handlers keep a reference to the object that `conditions` names at this moment, so it must
// outlive them, and pointing `conditions` elsewhere later does not redirect them. Each field used
// here must already be set, since OnEnd does not check for null as Show does.
void EditorPanel::Bind() {
    EditLevelConditions& panel = *conditions;
    // Text that is no number leaves the old value in place, and the next Refresh without focus
    // puts that value back in the field.
    const auto readInt = [](const std::string& text, int& into) {
        if (const auto number = text::ToInt(text)) into = *number;
    };
    OnEnd(levelNumber.Get(), *this, [&panel, readInt](const std::string& text) { readInt(text, panel.levelNumber); });
    OnEnd(author.Get(), *this, [&panel](const std::string& text) { panel.author = text; });
    OnEnd(move.Get(), *this, [&panel, readInt](const std::string& text) { readInt(text, panel.move); });
    OnEnd(color.Get(), *this, [&panel](const std::string& text) { panel.color = ReadColors(text); });
    OnEnd(starCount.Get(), *this, [&panel](const std::string& text) { panel.starCount = ReadNumbers(text); });
    OnEnd(fixedBubble.Get(), *this, [&panel](const std::string& text) { panel.fixedBubble = ReadColors(text); });
    OnEnd(rubberDuckCount.Get(), *this,
          [&panel, readInt](const std::string& text) { readInt(text, panel.rubberDuckCount); });
    // Goes through the setter rather than storing the number directly, so that the size stays
    // subject to the shape's range.
    OnEnd(shapeSize.Get(), *this, [&panel](const std::string& text) {
        if (const auto size = text::ToInt(text)) panel.SetShapeSize(*size);
    });
    // SetSpinner both stores the switch and raises the event, so the listeners hear of it too.
    isSpinner->onChanged.Subscribe(*this, [&panel](bool on) { panel.SetSpinner(on); });
}

void EditorPanel::NextClearType() {
    // EditClearType has no end marker; 3 is one past Spinner, so Spinner wraps to AllBurst. The
    // value is stored before the event is raised, so listeners read the new goal.
    conditions->clearType = Next(conditions->clearType, static_cast<EditClearType>(3));
    conditions->ChangeClearType();
}

void EditorPanel::NextShape() {
    // MAX_COUNT is the exclusive end, so RECTANGLE is followed by CUSTOM. SetShape also fits the
    // current size to the new shape.
    conditions->SetShape(Next(conditions->shape, BOARD_SHAPE::MAX_COUNT));
}

void EditorPanel::NextPackage() {
    // TRI_VER is the last package with value 10, so the end is 11 and the step after TRI_VER is
    // ALL.
    constexpr auto kEnd = static_cast<GENERATOR_PACKAGE_NAME>(static_cast<int>(GENERATOR_PACKAGE_NAME::TRI_VER) + 1);
    conditions->selectGeneratorPackageName = Next(conditions->selectGeneratorPackageName, kEnd);
}

int EditorPanel::OtherLevel() const {
    // Text that is no number gives 0, which is never a level number because those start at 1.
    return text::ToInt(otherLevel->Text()).value_or(0);
}

void EditorPanel::Refresh() {
    const EditLevelConditions& panel = *conditions;
    Show(levelNumber.Get(), std::to_string(panel.levelNumber));
    Show(author.Get(), panel.author);
    Show(move.Get(), std::to_string(panel.move));
    Show(color.Get(), ColorsText(panel.color));
    Show(starCount.Get(), NumbersText(panel.starCount));
    Show(fixedBubble.Get(), ColorsText(panel.fixedBubble));
    Show(clearType.Get(), NameOf(panel.clearType));
    Show(rubberDuckCount.Get(), std::to_string(panel.rubberDuckCount));
    // The silent setter keeps a refresh from coming back through onChanged as if the designer had
    // flipped the switch.
    if (isSpinner && isSpinner->IsOn() != panel.isSpinner) isSpinner->SetOnSilently(panel.isSpinner);
    Show(shape.Get(), NameOf(panel.shape));
    Show(shapeSize.Get(), std::to_string(panel.shapeSize));
    Show(package.Get(), NameOf(panel.selectGeneratorPackageName));
}
