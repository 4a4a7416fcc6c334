#include "engine/digest.h"

#include <openssl/evp.h>

#include "engine/error.h"
#include "engine/library_on_demand.h"

namespace brix::engine {
namespace {

// The library is loaded at the first digest: only requests to servers need one.
struct Crypto {
    decltype(&EVP_md5) md5 = nullptr;
    decltype(&EVP_sha1) sha1 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_MD_get_size) size = nullptr;
    decltype(&EVP_MD_get0_name) name = nullptr;
    decltype(&EVP_Digest) digest = nullptr;
};

const Crypto& TheCrypto() {
    return FunctionsOnDemand<Crypto>("libcrypto.so.3", "cannot load the digest library",
                                     [](LibraryOnDemand& library, Crypto& functions) {
                                         library.Find(functions.md5, "EVP_md5");
                                         library.Find(functions.sha1, "EVP_sha1");
                                         library.Find(functions.sha256, "EVP_sha256");
                                         library.Find(functions.size, "EVP_MD_get_size");
                                         library.Find(functions.name, "EVP_MD_get0_name");
                                         library.Find(functions.digest, "EVP_Digest");
                                     });
}

}  // namespace

std::vector<std::uint8_t> Digest(DigestKind kind, std::span<const std::uint8_t> bytes) {
    const Crypto& crypto = TheCrypto();
    const EVP_MD* algorithm = kind == DigestKind::Md5    ? crypto.md5()
                              : kind == DigestKind::Sha1 ? crypto.sha1()
                                                         : crypto.sha256();
    std::vector<std::uint8_t> digest(crypto.size(algorithm));
    if (crypto.digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr) != 1) {
        throw Error(std::string("the digest ") + crypto.name(algorithm) + " is not available");
    }
    return digest;
}

std::string HexDigest(DigestKind kind, std::span<const std::uint8_t> bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : Digest(kind, bytes)) hex += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return hex;
}

}  // namespace brix::engine
