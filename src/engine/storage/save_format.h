#pragma once

// The bytes of a save file: {"checksum":"<SHA-1 of the values' text>","values":{...}}, as it is or as a gzip stream.

#include <string>
#include <string_view>

#include "engine/storage/stored_value.h"

namespace engine {

std::string EncodeSave(const StoredValues& values, Compression compression);

/// Takes either form. Throws `DataError` unless the bytes are a whole, unchanged save file.
StoredValues DecodeSave(std::string_view bytes);

}  // namespace engine
