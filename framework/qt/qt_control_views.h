#pragma once

#include "framework/desktop/window.h"

#include <QWidget>
#include <vector>

namespace framework::qt {

// One widget per control of window, as children of parent at the controls' own coordinates.
// Returns the widgets that take focus, in the order of the controls' TabIndex.
std::vector<QWidget*> CreateControlViews(Window& window, QWidget* parent);

} // namespace framework::qt
