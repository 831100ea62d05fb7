// UC8176: the 4.2" 400 x 300 e-paper controller of the UC8151's family
// (uc8151.h holds the driver): the same commands, with two bytes for every
// resolution and partial-window edge. Native orientation is 400 sources
// across, 300 gates down: the default panel's size.
#pragma once

#include <quorrel/display/uc8151.h>

namespace quorrel::display {

inline constexpr Uc81xxPanel uc8176_400x300{400, 300, true, 4000, 2000};

template <Transport T>
class Uc8176 : public Uc81xx<T> {
public:
    explicit Uc8176(T& transport, const Uc81xxPanel& panel = uc8176_400x300) : Uc81xx<T>(transport, panel) {}
};

}  // namespace quorrel::display
