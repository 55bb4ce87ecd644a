#pragma once

namespace tald::platform {

// The primary screen's size in pixels.
int ScreenWidth();
int ScreenHeight();

}  // namespace tald::platform
