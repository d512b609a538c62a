// The expert as the IDE sees it (`TIExpert`), and the procedures by which an
// expert library hands its expert to the IDE: the registrar, the done
// procedure, and the library's exported initialisation.
// Positions as in Interface.h: the order is the ABI.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hostapi/Interface.h"

class HostServices;

enum class TExpertKind : std::uint8_t {};  // what each value means is the IDE's

class TIExpert : public TInterface {
public:
    /* 3 */ virtual std::string ExpertName() = 0;
    /* 4 */ virtual std::string ExpertText4() = 0;
    /* 5 */ virtual std::string ExpertText5() = 0;
    /* 6 */ virtual std::string ExpertText6() = 0;
    /* 7 */ virtual void ExpertStep7() = 0;
    /* 8 */ virtual TExpertKind ExpertKind() = 0;
    /* 9 */ virtual void ExpertStep9() = 0;
    /* 10 */ virtual std::string ExpertIdentity() = 0;
    /* 11 */ virtual std::string ExpertText11() = 0;
    /* 12 */ virtual void ExpertStep12() = 0;

protected:
    ~TIExpert() = default;
};

// The IDE's procedure that takes an expert into its keeping.
using ExpertRegistrar = void (*)(TIExpert* expert);
// The library's procedure that the IDE calls when it unloads the library.
using ExpertDoneProcedure = void (*)();

// The library's one export. Gives true when the expert was set up; then the
// done procedure is in *done.
extern "C" {
using InitExpertFunction = bool (*)(HostServices* services, ExpertRegistrar registrar, ExpertDoneProcedure* done);
}
inline constexpr const char* kInitExpertName = "INITEXPERT0016";
