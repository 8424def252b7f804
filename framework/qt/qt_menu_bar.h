#pragma once

#include "framework/desktop/menu_item.h"

#include <QKeySequence>
#include <QString>

class QMenuBar;
class QWidget;

namespace framework::qt {

// "Cmd+Q" as Qt writes it: Qt's Ctrl is the Command key on macOS and Control elsewhere.
QKeySequence ShortcutFor(const std::string& shortcut);

// The QMenuBar for bar: its top menus with their items, "-" as separators, the quit item with
// Qt's quit role, and the Edit commands doing the standard editing of the focused text field.
QMenuBar* BuildMenuBar(MenuBar& bar, QWidget* parent);

} // namespace framework::qt
