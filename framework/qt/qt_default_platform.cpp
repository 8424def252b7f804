#include "framework/qt/qt_platform.h"

namespace framework {
// The program's realisation is Qt's.
Platform& DefaultPlatform() {
    return qt::ThePlatform();
}
} // namespace framework
