// The panel's rules as device code uses them: built without exceptions or
// RTTI (see tests/CMakeLists.txt), and evaluated at compile time where they
// are constexpr, so a rule that grew a throw, a typeid or an allocation
// would stop this from building.
#include <quorrel/panel/default_panel.h>
#include <quorrel/panel/mount.h>
#include <quorrel/panel/refresh_schedule.h>
#include <quorrel/renderer/geometry.h>

namespace quorrel {

static_assert(!inverted_refresh(7, kInvertEvery) && inverted_refresh(8, kInvertEvery));
static_assert(!inverted_refresh(16, kInvertEvery) && inverted_refresh(24, kInvertEvery));
static_assert(!inverted_refresh(5, 0) && !inverted_refresh(0, 1));
static_assert(PanelGeometry{kPanelWidth, kPanelHeight, 270}.shown_width() == kPanelHeight);
static_assert(Rect{0, 0, kPanelWidth, kPanelHeight}.contains({kPanelWidth - 1, kPanelHeight - 1}));

// Called, so the mounting arithmetic is compiled and linked this way too.
int32_t panel_rules_shown_x(int32_t x, int32_t y);
int32_t panel_rules_shown_x(int32_t x, int32_t y) { return PanelGeometry{10, 20, 90}.to_shown({x, y}).x; }

}  // namespace quorrel
