// The simulator's table of services, as the module calls it, and the two exported records
// through which the simulator finds the module.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/callconv.h"
#include "module/records.h"

using ElementListService = uint32_t(Q58_CALL*)(ElementCommon* root);
using ElementListServiceWithValue = uint32_t(Q58_CALL*)(ElementCommon* root, uint32_t value);
using SendEventService = uint32_t(Q58_CALL*)(uint32_t event_id, uint32_t value);
using VariableService = void(Q58_CALL*)(VariableRecord* record);
// Any slot the module has no business calling.
using UnusedService = void(Q58_CALL*)();

// Slots are pointer-sized; the byte offsets below hold for 32-bit pointers.
constexpr std::size_t kServiceSlots = 41;  // 0x00 .. 0xA0

struct HostServices {
  UnusedService unused_00[24];                // 0x00 .. 0x5C
  ElementListService list_query;              // 0x60
  ElementListServiceWithValue list_install;   // 0x64
  ElementListService list_initialise;         // 0x68
  ElementListService list_update;             // 0x6C
  ElementListServiceWithValue list_generate;  // 0x70
  ElementListService list_draw;               // 0x74
  UnusedService unused_78;                    // 0x78
  ElementListService list_kill;               // 0x7C
  UnusedService unused_80[4];                 // 0x80 .. 0x8C
  SendEventService send_event;                // 0x90
  UnusedService unused_94;                    // 0x94
  VariableService bind_variable;              // 0x98
  UnusedService unused_9c;                    // 0x9C
  VariableService read_variable;              // 0xA0
};

static_assert(sizeof(HostServices) == kServiceSlots * sizeof(void*));
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(HostServices, list_query) == 0x60);
static_assert(offsetof(HostServices, list_install) == 0x64);
static_assert(offsetof(HostServices, list_initialise) == 0x68);
static_assert(offsetof(HostServices, list_update) == 0x6C);
static_assert(offsetof(HostServices, list_generate) == 0x70);
static_assert(offsetof(HostServices, list_draw) == 0x74);
static_assert(offsetof(HostServices, unused_78) == 0x78);
static_assert(offsetof(HostServices, list_kill) == 0x7C);
static_assert(offsetof(HostServices, send_event) == 0x90);
static_assert(offsetof(HostServices, bind_variable) == 0x98);
static_assert(offsetof(HostServices, read_variable) == 0xA0);
#endif

// The byte offset a slot would have with 32-bit pointers, for messages about it.
constexpr uint32_t service_offset(std::size_t slot) { return static_cast<uint32_t>(slot * 4); }

#pragma pack(push, 4)

constexpr uint32_t kImportPanelServices = 0x0F;

struct ImportTableRecord {
  uint32_t entry_id;       // kImportPanelServices
  HostServices* services;  // written by the simulator at load
  uint32_t end_id;         // 0
  void* end_pointer;       // null
};

constexpr uint32_t kModuleId = 0x13;
constexpr uint32_t kModuleVersion = 0x900;
constexpr std::size_t kGaugeCount = 72;

using ModuleRoutine = void(Q58_CALL*)();

struct LinkageRecord {
  uint32_t module_id;  // kModuleId
  ModuleRoutine init;
  ModuleRoutine deinit;
  uint32_t flags;
  uint32_t priority;
  uint32_t version;                          // kModuleVersion
  GaugeDefinition* gauges[kGaugeCount + 1];  // registry order, then null
};

#pragma pack(pop)

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(ImportTableRecord) == 16);
static_assert(offsetof(LinkageRecord, init) == 4);
static_assert(offsetof(LinkageRecord, deinit) == 8);
static_assert(offsetof(LinkageRecord, version) == 20);
static_assert(offsetof(LinkageRecord, gauges) == 24);
static_assert(sizeof(LinkageRecord) == 24 + (kGaugeCount + 1) * 4);
#endif

// Names of the two exported records.
#define Q58_IMPORT_TABLE_SYMBOL "ImportTable"
#define Q58_LINKAGE_SYMBOL "Linkage"
