/*
 * Keeps one busy overlay on a canvas of its own and switches it on and off together with the
 * device's spinner. Show and Hide both go through Initialize, which creates the overlay when there
 * is none or its node is doomed. OnWake builds the panel and the label that SetText fills.
 */
#include "ui/busy/IndicatorWithMessage.h"

#include "device/BusyIndicator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"
#include "services/diagnostics/Debugger.h"

using engine::CanvasImage;
using engine::CanvasRect;

namespace {

constexpr int kCanvasOrder = 1000;
constexpr float kTextBandHeight = 100;
constexpr float kLargestFontSize = 30;

}  // namespace

void IndicatorWithMessage::Show(const std::string& text) {
    Initialize();
    instance->Owner().SetActive(true);
    instance->SetText(text);
    device::BusyIndicator::Start();
}

void IndicatorWithMessage::Hide() {
    // With no overlay yet, this creates one just to switch it off, so that the instance used below
    // exists.
    Initialize();
    device::BusyIndicator::Stop();
    instance->Owner().SetActive(false);
}

void IndicatorWithMessage::Initialize() {
    if (instance && !instance->Owner().IsDoomed()) return;
    instance = engine::Canvas::Create("__IndicatorWithMessage__", kCanvasOrder).Add<IndicatorWithMessage>();
}

void IndicatorWithMessage::SetText(const std::string& text) {
    Debugger::Assert(message != nullptr, "IndicatorWithMessage.Text : Message is null.");
    if (message) message->SetText(text);
}

void IndicatorWithMessage::OnWake() {
    if (message) return;
    Node& panel = CanvasRect::AddFilling(Owner(), "Panel");
    panel.Add<CanvasImage>(Color::Black().WithAlpha(0.8f)).catchesPointer = false;

    Node& line = CanvasRect::AddFilling(panel, "Text");
    auto& band = line.Get<CanvasRect>();
    band.anchorMin = Align::Left;
    band.anchorMax = Align::Right;
    // The anchors span the panel's width; offsets of -50 and 50 make the band 100 units high.
    band.offsetMin.y = -kTextBandHeight / 2;
    band.offsetMax.y = kTextBandHeight / 2;
    message = line.Add<engine::CanvasLabel>("", kLargestFontSize);
}
