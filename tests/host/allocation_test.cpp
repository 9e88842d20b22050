// Module callbacks must not allocate. Every allocation made while module code runs (and not
// one of the host's own services inside it) is traced back along the stack: it is the module's
// when the nearest frame of either the module or the sound library belongs to the module. The
// sound library is the platform's, as the simulator's own would be.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "host/host.h"
#include "host/services.h"

namespace {

struct Range {
  uintptr_t begin = 0, end = 0;
  bool holds(uintptr_t a) const { return a >= begin && a < end; }
};

Range g_module, g_soundlib;
std::atomic<size_t> g_module_allocations{0};
thread_local bool g_tracing = false;

Range g_fixture;

int find_ranges(dl_phdr_info* info, size_t, void*) {
  Range* target = std::strstr(info->dlpi_name, "q58_fixture_module") ? &g_fixture : nullptr;
  if (std::strstr(info->dlpi_name, "ruk_Q58_v1_0")) target = &g_module;
  if (std::strstr(info->dlpi_name, "libFSSound")) target = &g_soundlib;
  if (target == nullptr) return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const auto& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
    target->begin = info->dlpi_addr + ph.p_vaddr;
    target->end = target->begin + ph.p_memsz;
  }
  return 0;
}

// True when the nearest module-or-library frame of the current stack is the module's.
bool allocated_by_module() {
  void* frames[64];
  const int n = backtrace(frames, 64);
  for (int i = 1; i < n; ++i) {
    const auto a = reinterpret_cast<uintptr_t>(frames[i]);
    if (g_soundlib.holds(a)) return false;
    if (g_module.holds(a)) return true;
  }
  return false;
}

void count(void) {
  if (!q58::inside_module_code() || g_tracing) return;
  g_tracing = true;
  if (allocated_by_module()) ++g_module_allocations;
  g_tracing = false;
}

}  // namespace

// The replacement pair allocates with malloc and frees with free, as one pair; the compiler
// cannot see that operator new and operator delete are replaced together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  count();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Allocation : public ::testing::Test {
 protected:
  void SetUp() override {
    void* warm[4];
    backtrace(warm, 4);  // loads the unwinder before any counting
    dl_iterate_phdr(find_ranges, nullptr);
    ASSERT_NE(g_module.end, 0u);
    ASSERT_NE(g_soundlib.end, 0u);
  }
  q58::Host host{Q58_MODULE_PATH};
};

// The counter itself: an allocation made in a module call is counted when a frame of the module
// is on the stack, and not when only host frames are. A fixture module that allocates stands in
// for the module to show the first case.
TEST_F(Allocation, TheCounterSeesOnlyAllocationsFromModuleFrames) {
  q58::ModuleLibrary fixture(Q58_FIXTURE_MODULE_PATH);
  auto allocate = reinterpret_cast<void (*)()>(fixture.symbol("FixtureAllocate"));
  dl_iterate_phdr(find_ranges, nullptr);
  const size_t before = g_module_allocations;
  {
    q58::ModuleCallScope scope;
    auto host_side = std::make_unique<int>(1);
  }
  EXPECT_EQ(g_module_allocations - before, 0u);
  const Range module = std::exchange(g_module, g_fixture);
  {
    q58::ModuleCallScope scope;
    allocate();
  }
  g_module = module;
  EXPECT_EQ(g_module_allocations - before, 1u);
}

TEST_F(Allocation, NoneDuringUpdatesClicksAndTooltipsOfEveryGauge) {
  std::vector<q58::InstanceId> ids;
  for (GaugeDefinition* g : host.gauges()) ids.push_back(host.create(g->name));
  const size_t before = g_module_allocations;
  for (int frame = 0; frame < 40; ++frame) {
    host.variables().set(61, frame * 7.0);
    host.variables().set(65, frame * -300.0);
    host.variables().set(620, frame % 2);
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
