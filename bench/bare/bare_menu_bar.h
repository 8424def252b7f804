#pragma once

class QMainWindow;

namespace lomvera::bench {

// The program's menu bar as a hand-written Qt program would build it: File with Quit, Edit with
// the standard editing on the focused field, and an empty Help. The Edit items' enabled state is
// worked out when the menu opens, never on a keystroke.
void AddBareMenuBar(QMainWindow& window);

} // namespace lomvera::bench
