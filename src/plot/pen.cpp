#include "plot/pen.h"

#include "platform/error.h"

#include <array>

namespace ostralim {

QColor paletteColour(PaletteColour code) {
    constexpr std::array<QRgb, 16> colours{0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                           0x808000, 0xc0c0c0, 0x808080, 0x0000ff, 0x00ff00, 0x00ffff,
                                           0xff0000, 0xff00ff, 0xffff00, 0xffffff};
    const auto index = static_cast<std::size_t>(code);
    if (index >= colours.size())
        throw Error(ErrorNumber::InvalidArgument);
    return colours[index];
}

} // namespace ostralim
