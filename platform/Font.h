#pragma once

#include <QFont>

namespace tald::platform {

// The windows' design font, "MS Sans Serif" at 8 points (11 pixels), with a
// sans family of like metrics standing in where the platform lacks it.
QFont DesignFont();

}  // namespace tald::platform
