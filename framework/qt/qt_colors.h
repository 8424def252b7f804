#pragma once

#include "framework/desktop/color.h"

#include <QColor>

namespace framework::qt {

// The model counts transparency in the alpha byte; Qt counts opacity.
inline QColor ToQColor(Color color) {
    return QColor(color.Red(), color.Green(), color.Blue(), 255 - color.Alpha());
}

} // namespace framework::qt
