// The 64-bit FNV-1a hash, written out so that a digest is the same whatever
// compiler and library made the tool. Each text goes in with its length in
// front, so that where one ends and the next begins is part of the digest.
#pragma once

#include <cstdint>
#include <string_view>

namespace tambrell::end_to_end {

class Digest {
 public:
  void Add(std::string_view text) {
    AddNumber(text.size());
    AddBytes(text);
  }
  void AddNumber(std::uint64_t number) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
    AddBytes({bytes, sizeof bytes});
  }
  std::uint64_t Value() const { return state_; }

 private:
  void AddBytes(std::string_view bytes) {
    for (const char byte : bytes) {
      state_ ^= static_cast<unsigned char>(byte);
      state_ *= 0x100000001b3ULL;
    }
  }
  std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

}  // namespace tambrell::end_to_end
