#include "engine/storage/protected_store.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/host.h"
#include "engine/storage/disk.h"
#include "engine/storage/save_store.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

/// One text under AES-256-GCM.
struct Sealed {
  static void Describe(Fields<Sealed>& fields) {
    fields("nonce", &Sealed::nonce)("bytes", &Sealed::bytes)("tag", &Sealed::tag);
  }

  Bytes nonce;
  Bytes bytes;
  Bytes tag;
};

enum class Direction { Decrypt, Encrypt };

Bytes RandomBytes(size_t count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("There are no random bytes.");
  return bytes;
}

/// Turns the bytes over in place, and writes or checks the tag. The tag covers the name too, so that a text cannot be
/// passed off as another.
bool Crypt(Direction direction, const Bytes& key, std::string_view name, Sealed& sealed) {
  if (sealed.nonce.size() != kNonceSize || sealed.tag.size() != kTagSize) return false;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  const bool encrypt = direction == Direction::Encrypt;
  int written = 0;
  const auto feed = [&](const Bytes& in, unsigned char* out) {
    return in.empty() || EVP_CipherUpdate(cipher, out, &written, in.data(), static_cast<int>(in.size())) == 1;
  };
  const auto passTag = [&](int way) { return EVP_CIPHER_CTX_ctrl(cipher, way, kTagSize, sealed.tag.data()) == 1; };
  return cipher != nullptr &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), sealed.nonce.data(), encrypt) == 1 &&
         feed(Bytes(name.begin(), name.end()), nullptr) && feed(sealed.bytes, sealed.bytes.data()) &&
         (encrypt || passTag(EVP_CTRL_AEAD_SET_TAG)) && EVP_CipherFinal_ex(cipher, nullptr, &written) == 1 &&
         (!encrypt || passTag(EVP_CTRL_AEAD_GET_TAG));
}

/// The key of this installation, which is made when the first text is stored.
class KeyFile {
 public:
  /// The key and the texts, with every copy that the save folder keeps of them, are for the user alone. One that an
  /// older version wrote or that was put back by hand may not be, so each is made so when the store is first used.
  KeyFile() {
    const Disk::Path folder = path_.parent_path();
    // Each on its own: a file that is not the user's own, or on a medium that cannot be changed, can still be read,
    // and the others are made private all the same.
    std::vector<std::string> names;
    try {
      names = disk_.List(folder);
    } catch (const std::system_error&) {
    }
    for (const std::string& name : names) {
      if (!name.starts_with(ProtectedStore::kSaveFile)) continue;
      try {
        disk_.MakePrivate(folder / name);
      } catch (const std::system_error&) {
      }
    }
  }

  const std::optional<Bytes>& Find() {
    if (key_) return key_;
    const std::optional<std::string> stored = disk_.Read(path_);
    if (stored && stored->size() == kKeySize) key_.emplace(stored->begin(), stored->end());
    return key_;
  }

  const Bytes& FindOrMake() {
    if (Find()) return *key_;
    Bytes key = RandomBytes(kKeySize);
    // A damaged file would hand down its permissions; a new one is for its owner alone.
    disk_.Remove(path_);
    disk_.Write(path_, std::string(key.begin(), key.end()));
    disk_.FlushFolder(path_.parent_path());
    return key_.emplace(std::move(key));
  }

 private:
  Disk disk_;
  Disk::Path path_ = CurrentHost().saveFolder / ProtectedStore::kKeyFile;
  std::optional<Bytes> key_;
};

SaveFile& File() {
  Slot<KeyFile>();  // Before the texts are read, so that they are private by then.
  return Slot<SaveStore>().Open(ProtectedStore::kSaveFile);
}

}  // namespace

std::string ProtectedStore::Get(std::string_view name) {
  std::optional<Sealed> sealed = File().Find<Sealed>(name);
  const std::optional<Bytes>& key = Slot<KeyFile>().Find();
  if (!sealed || !key || !Crypt(Direction::Decrypt, *key, name, *sealed)) return "";
  return {sealed->bytes.begin(), sealed->bytes.end()};
}

void ProtectedStore::Set(std::string_view name, std::string_view text) {
  Sealed sealed{.nonce = RandomBytes(kNonceSize), .bytes = Bytes(text.begin(), text.end()), .tag = Bytes(kTagSize)};
  if (!Crypt(Direction::Encrypt, Slot<KeyFile>().FindOrMake(), name, sealed)) {
    throw std::runtime_error("A protected text could not be encrypted.");
  }
  File().Save(name, std::move(sealed));
  File().Sync();
}

void ProtectedStore::Delete(std::string_view name) {
  File().DeleteKey(name);
  File().Sync();
}

}  // namespace engine
