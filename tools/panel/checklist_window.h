// The checklist in a window of its own beside the cockpit (F2): the text scrolls, and the
// window fits the screen it opens on. F2 again, Esc or its close box hides it.
#pragma once

namespace q58::panel {

void toggle_checklist_window();

}  // namespace q58::panel
