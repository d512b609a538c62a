// The expert object `Brimvex` that the library hands to the IDE: its ten
// answers, and the click on its menu item, which runs the wizard.
#pragma once

#include <string>

#include "platform/hostapi/Expert.h"
#include "platform/hostapi/HostMenuItem.h"

class Brimvex final : public Referenced<Brimvex, TIExpert> {
public:
    static constexpr TExpertKind kKind{3};

    std::string ExpertName() override;
    std::string ExpertText4() override { return {}; }
    std::string ExpertText5() override { return {}; }
    std::string ExpertText6() override { return {}; }
    void ExpertStep7() override {}
    TExpertKind ExpertKind() override { return kKind; }
    void ExpertStep9() override {}
    std::string ExpertIdentity() override;
    std::string ExpertText11() override { return {}; }
    void ExpertStep12() override {}

    // The menu item's handler; nothing that goes wrong reaches the IDE.
    void MenuClicked(HostMenuItem* sender);
};
