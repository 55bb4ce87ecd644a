#pragma once

#include <QFont>

namespace tald::platform {

// The windows' design font, "MS Sans Serif" at 8 points (11 pixels): the platform's own on
// Windows, and elsewhere a sans family of like metrics standing in for it.
QFont DesignFont();

}  // namespace tald::platform
