// ImportTable, module init and deinit, the seven shared routines and the library entry.
#include "module/exports.h"

#include "module/gauge.h"
#include "module/registry.h"

extern "C" {
ImportTableRecord ImportTable = {kImportPanelServices, nullptr, 0, nullptr};
}

// The module checks nothing at load: all per-gauge work happens in the service callbacks.
void Q58_CALL module_init() {}
void Q58_CALL module_deinit() {}

// Each shared routine forwards to one element-list service with the root element of the
// registry's first gauge, whichever gauge the simulator is working on.
static ElementCommon* shared_root() { return &Invis_CabinL_root.common; }

uint32_t Q58_CALL shared_query() { return ImportTable.services->list_query(shared_root()); }
uint32_t Q58_CALL shared_install(uint32_t value) { return ImportTable.services->list_install(shared_root(), value); }
uint32_t Q58_CALL shared_initialise() { return ImportTable.services->list_initialise(shared_root()); }
uint32_t Q58_CALL shared_update() { return ImportTable.services->list_update(shared_root()); }
uint32_t Q58_CALL shared_generate(uint32_t value) { return ImportTable.services->list_generate(shared_root(), value); }
uint32_t Q58_CALL shared_draw() { return ImportTable.services->list_draw(shared_root()); }
uint32_t Q58_CALL shared_kill() { return ImportTable.services->list_kill(shared_root()); }

void Q58_CALL service_ignore(GaugeDefinition*, uint32_t, uint32_t) {}

#if defined(_WIN32)
#include <windows.h>
// The entry point only reports success, whatever the reason it is called for.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
