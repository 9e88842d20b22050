// The stand-in simulator's variables: a typed table of every token the module reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "module/records.h"

namespace q58 {

enum class TokenType { Number, Integer };

struct TokenInfo {
  uint32_t token;
  TokenType type;
  const char* name;  // short name for scripts and printouts
  const char* meaning;
  const char* unit;
  double start;            // value at the start of a flight
  const char* derived_by;  // null: a scenario may set it; else what recomputes it every update
};

// Every token the module reads, ending in a row with token 0.
std::span<const TokenInfo> token_table();
const TokenInfo* find_token(uint32_t token);
const TokenInfo* find_token(std::string_view name);

class VariableStore {
 public:
  VariableStore();  // every token at its start value

  // False when the token is not in the table. Sets a derived token too, until the aircraft
  // next derives it: scripts check `derived_by` and pin such a token instead.
  bool set(uint32_t token, double value);
  // Holds the token at the value: the aircraft's models no longer derive it. False when the
  // token is not in the table.
  bool pin(uint32_t token, double value);
  bool pinned(uint32_t token) const;
  // What a model of the aircraft writes: ignored while the token is pinned.
  void derive(uint32_t token, double value);
  std::optional<double> get(uint32_t token) const;

  // Writes the token's value into the record: a float64 for numeric tokens, a 32-bit integer
  // in the first 4 bytes for integer tokens. False (and the value left alone) for an unknown token.
  bool refresh(VariableRecord& record) const;

 private:
  // By the token's row in token_table().
  std::vector<double> values_;
  std::vector<bool> pinned_;
};

}  // namespace q58
