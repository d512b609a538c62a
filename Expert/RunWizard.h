// The wizard launch: the wizard dialog shown modally over the IDE and, when
// confirmed, its source file opened by the IDE as a module.
#pragma once

// Never throws: whatever goes wrong ends the launch without a word.
void RunWizard();
