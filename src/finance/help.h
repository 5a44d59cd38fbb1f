#pragma once

namespace ledgerbox {

// The help file of the settings, or else the user guide that is part of the program.
void show_help();

}  // namespace ledgerbox
