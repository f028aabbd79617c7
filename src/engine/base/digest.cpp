/*
 * Makes SHA-1 digests, Base64 text and random identifiers with OpenSSL.
 */
#include "engine/base/digest.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace engine {
namespace {

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string Sha1Hex(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return Hex(digest);
}

std::string Base64(std::string_view bytes) {
  constexpr size_t kGroup = 3;
  constexpr size_t kGroupText = 4;
  // Four characters for each group of three bytes begun, and one for the closing zero that
  // EVP_EncodeBlock writes: 4 bytes make 2 groups and need 9.
  std::string text((bytes.size() + kGroup - 1) / kGroup * kGroupText + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  // The count returned leaves out the closing zero, so this cuts it off.
  text.resize(written);
  return text;
}

std::string NewGuid() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system gave no random bytes.");
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // Version 4: random.
  // The top two bits become 10, the standard variant: ff turns into bf.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  std::string text = Hex(bytes);
  // The positions allow for the dashes already put in, so they must go in ascending order.
  for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

}  // namespace engine
