/*
 * Runs both directions of the cipher through one helper that checks sizes, sets up a context,
 * feeds the input and finishes. Each failure returns a reason and no bytes, even if part of the
 * output was already produced.
 */
#include "engine/crypto/Aes.h"

#include <climits>
#include <memory>
#include <openssl/evp.h>
#include <string>

namespace engine::crypto {

namespace {

// Lets unique_ptr free the context on every return path of Run.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// One pass of the cipher over the whole input; `encrypt` picks the direction, `pad` PKCS#7.
CryptoResult Run(std::string_view input, std::string_view key, bool encrypt, bool pad) {
    if (key.size() != kAes128KeyBytes) return CryptoResult::Failure("the AES key must be 16 bytes");
    // libcrypto takes and reports lengths as int, so the input plus one extra block must fit in
    // one.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockBytes)
        return CryptoResult::Failure("the input is too large for one cipher pass");
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return CryptoResult::Failure("cannot make a cipher context");
    // ECB uses no initialisation vector, hence the null pointer after the key.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) !=
        1)
        return CryptoResult::Failure("cannot start AES-128-ECB");
    // Padding is on by default in libcrypto, so decryption has to turn it off before any input is
    // fed.
    if (EVP_CIPHER_CTX_set_padding(context.get(), pad ? 1 : 0) != 1)
        return CryptoResult::Failure("cannot set the cipher padding");

    // Encryption can add up to one block: 16 bytes in give 16 from the update and 16 from the
    // final call. The resize below trims what was not used.
    std::string output(input.size() + kAesBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1)
        return CryptoResult::Failure("the cipher failed on the input");
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return CryptoResult::Failure("the cipher failed on the last block");
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return CryptoResult::Success(std::move(output));
}

} // namespace

CryptoResult AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return Run(plain, key, /*encrypt=*/true, /*pad=*/true);
}

CryptoResult AesEcbDecryptKeepPadding(std::string_view cipher, std::string_view key) {
    // Empty input passes this check and deciphers to empty bytes.
    if (cipher.size() % kAesBlockBytes != 0)
        return CryptoResult::Failure("the ciphered text is not a whole number of AES blocks");
    return Run(cipher, key, /*encrypt=*/false, /*pad=*/false);
}

} // namespace engine::crypto
