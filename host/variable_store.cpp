#include "host/variable_store.h"

#include <cmath>
#include <limits>

#include "module/sim_ids.h"

namespace q58 {

namespace {

using enum TokenType;

// The rows of the token table, then a row with token 0.
const TokenInfo kTokens[] = {
#define Q58_TOKEN(name, number, type, script, meaning, unit, start, derived) \
  {name, type, script, meaning, unit, double(start), derived},
#include "module/token_list.h"
    {0, Number, nullptr, nullptr, nullptr, 0, nullptr},
};

}  // namespace

std::span<const TokenInfo> token_table() { return {kTokens, std::size(kTokens) - 1}; }

const TokenInfo* find_token(uint32_t token) {
  for (const TokenInfo& t : token_table())
    if (t.token == token) return &t;
  return nullptr;
}

const TokenInfo* find_token(std::string_view name) {
  for (const TokenInfo& t : token_table())
    if (name == t.name) return &t;
  return nullptr;
}

VariableStore::VariableStore() {
  for (const TokenInfo& t : token_table()) values_[t.token] = t.start;
}

bool VariableStore::set(uint32_t token, double value) {
  auto it = values_.find(token);
  if (it == values_.end()) return false;
  it->second = value;
  return true;
}

bool VariableStore::pin(uint32_t token, double value) {
  if (!set(token, value)) return false;
  pinned_.insert(token);
  return true;
}

void VariableStore::derive(uint32_t token, double value) {
  if (!pinned(token)) set(token, value);
}

std::optional<double> VariableStore::get(uint32_t token) const {
  auto it = values_.find(token);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// An integer token saturates to the 32-bit range; NaN reads as 0.
static int32_t to_int32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

bool VariableStore::refresh(VariableRecord& record) const {
  const TokenInfo* info = find_token(record.token);
  if (info == nullptr) return false;
  const double v = values_.at(record.token);
  if (info->type == Integer) {
    record.value.integer = to_int32(v);
  } else {
    record.value.number = v;
  }
  return true;
}

}  // namespace q58
