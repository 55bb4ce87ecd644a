/*
 * Reads the primary screen's full geometry afresh on each call, any taskbar area included.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace tald::platform {

int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }

int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

}  // namespace tald::platform
