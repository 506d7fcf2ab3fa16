// Linked into every test: a test that draws text draws it in the fonts the program draws it in,
// the stand-ins included (configureApplication installs them in the program). On Windows's
// offscreen platform there is no fontconfig to find a metric-compatible font for a missing
// Times New Roman or Arial, so without them the tests would measure some other font. Tests
// without Qt Gui compile this to nothing.
#if __has_include(<QFont>)
#include "widgets/fontstandins.h"

#include <QCoreApplication>

namespace {
void installStandIns() {
    vlr16::installFontStandIns();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installStandIns)
#endif
