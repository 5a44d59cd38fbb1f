#pragma once

#include "system/widgets/button_skins.h"

namespace ledgerbox {

// The built-in strip of a skin.
QImage draw_skin(const Skin& skin);

}  // namespace ledgerbox
