// Gives its node an id by which a test driver finds it in every run.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

namespace Qorx {

class Sticky : public Component {
public:
    static constexpr std::string_view kPrefix = "Qorx-";

    // Object::Id() is the component's instance number; this is the marker's own id.
    std::string StickyId() const;
    const std::string& Path();
    const std::string& Name();
    void CalculatePath();
    void CalculateName();
    // Draws a GUID unless it has one.
    void GenerateUId();
    // For layouts: the GUID follows from the node's path, so it is the same in every run.
    void SetUpAtDesignTime();

protected:
    void Describe(ClassTable& table) const override;
    void OnStart() override;

private:
    std::string m_sUniqueGuid;
    // Made while the game runs, so its id will not come back.
    bool m_bUnsafe = true;
    std::string m_sPath;
    std::string m_sName;
};

}  // namespace Qorx
