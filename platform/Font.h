#pragma once

#include <QFont>

namespace tald::platform {

// The windows' design font, "MS Sans Serif" at 8 points (11 pixels), in a scalable face of its
// look: Windows' own TrueType "Microsoft Sans Serif" there, elsewhere a sans family of like
// metrics, so that its texts scale with the windows at any display scale.
QFont DesignFont();

}  // namespace tald::platform
