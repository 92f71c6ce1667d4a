// Themed painter: the shared instance.
#include "lookandfeel/winxppainter.h"

namespace lookandfeel {

TcxLookAndFeelPainterClass TcxWinXPLookAndFeelPainter::instance() {
    static const TcxWinXPLookAndFeelPainter p;
    return &p;
}

} // namespace lookandfeel
