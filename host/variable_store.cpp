/*
 * Holds the current value of each simulator variable in arrays that run parallel to a token table
 * built at compile time. Lookups by number go through a small index from token to row, which set,
 * pin, get and refresh share; lookups by name scan the table. Models write through derive, which
 * gives way to a pin, and refresh copies a value into a module record in the token's type.
 */
#include "host/variable_store.h"

#include <cmath>
#include <limits>

#include "module/convert.h"
#include "module/sim_ids.h"

namespace q58 {

namespace {

using enum TokenType;

// The rows of the token table, then a row with token 0.
constexpr TokenInfo kTokens[] = {
#define Q58_TOKEN(name, number, type, script, meaning, unit, start, derived) \
  {name, type, script, meaning, unit, double(start), derived},
#include "module/token_list.h"
    {0, Number, nullptr, nullptr, nullptr, 0, nullptr},
};
// Leaves out the closing row, and doubles as row_of()'s answer for "not found".
constexpr size_t kTokenCount = std::size(kTokens) - 1;

constexpr bool runs_by_number() {
  // Using >= turns down equal neighbours as well as falling ones.
  for (size_t i = 1; i < kTokenCount; ++i)
    if (kTokens[i - 1].token >= kTokens[i].token) return false;
  return true;
}
static_assert(runs_by_number(), "module/token_list.h: the rows must run by token number, each number once");

// Every record's refresh at every update looks its token up: each number below kIndexed has
// its row (or none) in one array.
constexpr uint32_t kIndexed = 1024;
constexpr uint8_t kNoRow = 0xFF;
// As the rows rise, checking the last token covers them all; the count stays below 0xFF so that no
// real row looks like kNoRow.
static_assert(kTokenCount < kNoRow && kTokens[kTokenCount - 1].token < kIndexed, "the token index holds every row");

struct RowIndex {
  uint8_t row[kIndexed];
};

constexpr RowIndex index_rows() {
  RowIndex index{};
  // Zero is a valid row, so unused entries need their own mark.
  for (uint8_t& r : index.row) r = kNoRow;
  for (size_t i = 0; i < kTokenCount; ++i) index.row[kTokens[i].token] = uint8_t(i);
  return index;
}
constexpr RowIndex kRows = index_rows();

// The token's row in the table, or kTokenCount.
size_t row_of(uint32_t token) {
  const uint8_t row = token < kIndexed ? kRows.row[token] : kNoRow;
  return row == kNoRow ? kTokenCount : row;
}

}  // namespace

// Stops before the closing row, whose null name the search by name could not compare.
std::span<const TokenInfo> token_table() { return {kTokens, kTokenCount}; }

const TokenInfo* find_token(uint32_t token) {
  const size_t row = row_of(token);
  return row < kTokenCount ? &kTokens[row] : nullptr;
}

const TokenInfo* find_token(std::string_view name) {
  for (const TokenInfo& t : token_table())
    if (name == t.name) return &t;
  return nullptr;
}

VariableStore::VariableStore() : values_(kTokenCount), pinned_(kTokenCount, false) {
  for (size_t row = 0; row < kTokenCount; ++row) values_[row] = kTokens[row].start;
}

// Writes even a pinned token, which stays pinned at the new value.
bool VariableStore::set(uint32_t token, double value) {
  const size_t row = row_of(token);
  if (row == kTokenCount) return false;
  values_[row] = value;
  return true;
}

bool VariableStore::pin(uint32_t token, double value) {
  // An unknown token leaves here, before its row could index past the end of pinned_.
  if (!set(token, value)) return false;
  pinned_[row_of(token)] = true;
  return true;
}

bool VariableStore::pinned(uint32_t token) const {
  const size_t row = row_of(token);
  return row < kTokenCount && pinned_[row];
}

// An unknown token counts as not pinned, and set() then drops the value.
void VariableStore::derive(uint32_t token, double value) {
  if (!pinned(token)) set(token, value);
}

std::optional<double> VariableStore::get(uint32_t token) const {
  const size_t row = row_of(token);
  if (row == kTokenCount) return std::nullopt;
  return values_[row];
}

bool VariableStore::refresh(VariableRecord& record) const {
  const size_t row = row_of(record.token);
  if (row == kTokenCount) return false;
  const double v = values_[row];
  // The table's type, not the record, decides which field is written.
  if (kTokens[row].type == Integer) {
    record.value.integer = truncate_to_int32(v);  // saturated; NaN reads as 0
  } else {
    record.value.number = v;
  }
  return true;
}

}  // namespace q58
