/*
 * Builds the id by which a node is found and keeps copies of its owner's path and name. Set up at
 * design time, a component hashes its GUID from the path; one that reaches OnStart() without a
 * GUID draws a new one. Path() and Name() refresh their copies on each call.
 */
#include "ui/kit/Sticky.h"

#include <fmt/format.h>

#include "core/toolkit/Guid.h"
#include "engine/base/Error.h"

namespace Qorx {
namespace {

// A GUID of the random kind whose digits follow from the text alone.
std::string GuidOf(std::string_view text) {
    std::uint64_t seed = 0;
    // Each byte stirs the running seed, so the order of the letters counts. Unsigned keeps bytes
    // above 0x7f from being sign-extended.
    for (const unsigned char letter : text) seed = engine::RandomStream(seed ^ letter).Next();
    engine::RandomStream digits(seed);
    const std::uint64_t high = digits.Next();
    const std::uint64_t low = digits.Next();
    // The literal 4 marks a random GUID, and low >> 50 leaves 14 bits, so the fourth group runs
    // from 8000 to bfff, the standard variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

}  // namespace

std::string Sticky::StickyId() const {
    return std::string(kPrefix) + (m_bUnsafe ? "UNSAFE-" : "") + m_sUniqueGuid;
}

const std::string& Sticky::Path() {
    CalculatePath();
    return m_sPath;
}

const std::string& Sticky::Name() {
    CalculateName();
    return m_sName;
}

void Sticky::CalculatePath() {
    m_sPath = Owner().Path();
}

void Sticky::CalculateName() {
    m_sName = Owner().Name();
}

void Sticky::GenerateUId() {
    if (m_sUniqueGuid.empty()) m_sUniqueGuid = NewGuid();
}

void Sticky::SetUpAtDesignTime() {
    m_bUnsafe = false;
    // A GUID that is already there outlives a change of path.
    if (m_sUniqueGuid.empty()) m_sUniqueGuid = GuidOf(Path());
    CalculateName();
}

void Sticky::Describe(ClassTable& table) const {
    table.Property("Id", &Sticky::StickyId).Property("Path", &Sticky::m_sPath).Property("Name", &Sticky::m_sName);
}

void Sticky::OnStart() {
    const auto isSticky = [](const auto& component) { return dynamic_cast<Sticky*>(component.get()) != nullptr; };
    // The count includes this component itself, hence one is allowed.
    if (std::ranges::count_if(Owner().Components(), isSticky) > 1) {
        throw engine::Error(
            "Qorx.Sticky Error - You cannot attach more than one Sticky component to a single game object.");
    }
    GenerateUId();
    CalculatePath();
    CalculateName();
}

}  // namespace Qorx
