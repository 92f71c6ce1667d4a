// The border styles of an editor's popup window, apart from the rest of the
// edit style so that popup placement can name them without the style classes.
#pragma once

namespace lookandfeel {

enum TcxEditPopupBorderStyle { epbsDefault, epbsSingle, epbsFrame3D, epbsFlat };

} // namespace lookandfeel
