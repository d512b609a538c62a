// The wizard's own construction on a catalogue, the time that the wizard and
// the IDE benchmarks set their figures beside.
#pragma once

#include <filesystem>

#include "bench/LargeCatalogue.h"

// The best of kRounds constructions of TPagesDlg in folder (the catalogue
// opened and the base-class list filled), each checked to list classes classes.
double BestWizardCreationSeconds(const std::filesystem::path& folder, int classes = kClasses);
