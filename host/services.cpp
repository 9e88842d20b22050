/*
 * Builds the table of functions through which module code calls the host, and tracks which side is
 * running. Each slot starts as a trap that stops the process, then the provided services replace
 * theirs and forward to the current Host. Two depth counters, raised and lowered by scope objects,
 * let inside_module_code() tell the sides apart.
 */
#include "host/services.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/host.h"

namespace q58 {

// Every service is noexcept: nothing the host throws may unwind through module code.
namespace {

int g_module_depth = 0;   // calls from the host into the module in progress
int g_service_depth = 0;  // host services in progress inside them

// A host service, entered from module code.
struct ServiceScope {
  ServiceScope() { ++g_service_depth; }
  ~ServiceScope() { --g_service_depth; }
};

[[noreturn]] void unknown_service(size_t slot) {
  std::fprintf(stderr, "error: the gauge module called host service 0x%02X, which the host does not provide\n",
               unsigned(service_offset(slot)));
  std::fflush(stderr);
  std::abort();
}

// One function per slot: a call through the table does not say which slot it used, so the number
// is compiled in.
template <size_t Slot>
void Q58_CALL trap() {
  unknown_service(Slot);
}

// The offset, fixed for each instance, tells the shared Host handler which service was called;
// services without a value pass 0.
template <uint32_t Offset>
uint32_t Q58_CALL list_service(ElementCommon* root) noexcept {
  ServiceScope scope;
  return Host::current()->on_list_service(Offset, root, 0);
}

template <uint32_t Offset>
uint32_t Q58_CALL list_service_with_value(ElementCommon* root, uint32_t value) noexcept {
  ServiceScope scope;
  return Host::current()->on_list_service(Offset, root, value);
}

uint32_t Q58_CALL send_event(uint32_t id, uint32_t value) noexcept {
  ServiceScope scope;
  return Host::current()->on_send_event(id, value);
}

void Q58_CALL bind_variable(VariableRecord* record) noexcept {
  ServiceScope scope;
  Host::current()->on_bind_variable(record);
}

void Q58_CALL read_variable(VariableRecord* record) noexcept {
  ServiceScope scope;
  Host::current()->on_read_variable(record);
}

template <size_t... Slots>
void fill_traps(UnusedService* slots, std::index_sequence<Slots...>) {
  ((slots[Slots] = &trap<Slots>), ...);
}

// The traps must go in first, over the table seen as an array of slots; filled later, they would
// overwrite the real services.
HostServices make_services() {
  HostServices s{};
  auto* slots = reinterpret_cast<UnusedService*>(&s);
  fill_traps(slots, std::make_index_sequence<kServiceSlots>{});
  s.list_query = list_service<0x60>;
  s.list_install = list_service_with_value<0x64>;
  s.list_initialise = list_service<0x68>;
  s.list_update = list_service<0x6C>;
  s.list_generate = list_service_with_value<0x70>;
  s.list_draw = list_service<0x74>;
  s.list_kill = list_service<0x7C>;
  s.send_event = send_event;
  s.bind_variable = bind_variable;
  s.read_variable = read_variable;
  return s;
}

}  // namespace

HostServices& host_services() {
  static HostServices services = make_services();
  return services;
}

ModuleCallScope::ModuleCallScope() { ++g_module_depth; }
ModuleCallScope::~ModuleCallScope() { --g_module_depth; }

// A host call into the module makes the depths 1 and 0, so true; while the module is in
// send_event() they are 1 and 1, so false.
bool inside_module_code() { return g_module_depth > 0 && g_service_depth == 0; }

}  // namespace q58
