#pragma once

#include <string>
#include <string_view>

#include "game/core/helpers/bytes.h"

// The ciphers, the digest and the encoding behind StringHelper and XmlHelper. Both ciphers pad by PKCS7.
// A key of the wrong length, a wrong padding and malformed Base64 are thrown.
namespace game::ciphers {

enum class Direction { Decipher, Encipher };

Bytes Aes256Ecb(Direction direction, ByteView input, std::string_view key);
// The key serves as the initialisation vector too.
Bytes DesCbc(Direction direction, ByteView input, std::string_view key);
Bytes Md5(ByteView input);

std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

}  // namespace game::ciphers
