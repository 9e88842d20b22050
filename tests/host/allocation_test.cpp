// Module callbacks must not allocate: every allocation made while module code runs (and not
// one of the host's own services inside it) is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "host/host.h"
#include "host/services.h"

namespace {
std::atomic<size_t> g_module_allocations{0};
}

void* operator new(std::size_t size) {
  if (q58::inside_module_code()) ++g_module_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(Allocation, TheCounterSeesAnAllocationInModuleCode) {
  const size_t before = g_module_allocations;
  {
    q58::ModuleCallScope scope;
    auto p = std::make_unique<int>(1);
  }
  EXPECT_EQ(g_module_allocations - before, 1u);
}

// Without resources no sound loads, so no slot ever calls into the stand-in sound library,
// whose call log and play timeline allocate on its own account.
TEST(Allocation, NoneDuringUpdatesClicksAndTooltipsOfEveryGauge) {
  q58::HostConfig silent;
  silent.resource_script = std::filesystem::path(Q58_MODULE_PATH).parent_path() / "no-resources.rc";
  q58::Host host(Q58_MODULE_PATH, silent);
  std::vector<q58::InstanceId> ids;
  for (GaugeDefinition* g : host.gauges()) ids.push_back(host.create(g->name));
  const size_t before = g_module_allocations;
  for (int frame = 0; frame < 40; ++frame) {
    host.variables().set(61, frame * 7.0);
    host.variables().set(65, frame * -300.0);
    host.step();
    for (auto id : ids) {
      for (const auto* child : host.instance(id).areas.children) {
        host.press(id, child->x, child->y, q58::MouseButton::Left);
        host.release(id);
      }
      (void)host.tooltip(id, 1, 1);
    }
  }
  EXPECT_EQ(g_module_allocations - before, 0u);
}

}  // namespace
