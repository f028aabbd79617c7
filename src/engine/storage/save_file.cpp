/*
 * Hands copies of the values to the `SaveStore` slot, so later edits wait for the next sync.
 */
#include "engine/storage/save_file.h"

#include "engine/base/slot.h"
#include "engine/storage/save_store.h"

namespace engine {

SaveFile::SaveFile(std::string name, Compression compression, std::optional<StoredValues> values)
    : name_(std::move(name)),
      compression_(compression),
      exists_(values.has_value()),
      values_(std::move(values).value_or(StoredValues())) {}

void SaveFile::Sync() {
  exists_ = true;
  Slot<SaveStore>().Submit(name_, {values_, compression_});
}

void SaveFile::Delete() {
  exists_ = false;
  values_.clear();
  // A snapshot without a map means deletion; an empty map would still be written.
  Slot<SaveStore>().Submit(name_, {});
}

}  // namespace engine
