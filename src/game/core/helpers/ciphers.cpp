#include "game/core/helpers/ciphers.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "game/core/helpers/numbers.h"
#include "game/core/helpers/string_helper.h"

namespace game::ciphers {
namespace {

constexpr size_t aesKeyBytes = 32;
constexpr size_t desKeyBytes = 8;

Bytes Run(const EVP_CIPHER* cipher, Direction direction, ByteView input, ByteView key, ByteView vector) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const int encipher = direction == Direction::Encipher ? 1 : 0;
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(), encipher) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        throw std::runtime_error("the cipher failed: the key is wrong or the data is damaged");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes Aes256Ecb(Direction direction, ByteView input, std::string_view key) {
    if (key.size() != aesKeyBytes) throw std::invalid_argument("an AES key takes 32 bytes");
    return Run(EVP_aes_256_ecb(), direction, input, AsBytes(key), {});
}

Bytes DesCbc(Direction direction, ByteView input, std::string_view key) {
    if (key.size() != desKeyBytes) throw std::invalid_argument("a DES key takes 8 characters");
    // Triple DES with one key three times is DES, and needs no legacy provider.
    const std::string tripled = std::string(key).append(key).append(key);
    return Run(EVP_des_ede3_cbc(), direction, input, AsBytes(tripled), AsBytes(key));
}

Bytes Md5(ByteView input) {
    Bytes digest(EVP_MD_get_size(EVP_md5()));
    if (!EVP_Digest(input.data(), input.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string ToBase64(ByteView bytes) {
    Bytes text(EVP_ENCODE_LENGTH(bytes.size()));
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    text = StringHelper::Trim(text);
    Bytes bytes(EVP_DECODE_LENGTH(text.size()));
    const int length = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder counts each padding sign as a byte.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (length < padding) throw ConversionError("the text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace game::ciphers
