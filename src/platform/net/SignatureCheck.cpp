#include "platform/net/SignatureCheck.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace net {

namespace {

constexpr std::size_t kKeySize = crypto_core_ed25519_BYTES;          // 32
constexpr std::size_t kScalarSize = crypto_core_ed25519_SCALARBYTES; // 32

// The raw 32 bytes of an Ed25519 public key in PEM, or false.
bool rawPublicKey(const std::string& pem, std::array<unsigned char, kKeySize>& out) {
    if (pem.empty()) return false;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  &BIO_free);
    if (!bio) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return false;
    size_t len = out.size();
    return EVP_PKEY_get_raw_public_key(key.get(), out.data(), &len) == 1 && len == out.size();
}

} // namespace

// Ed25519 verification: with R the first and S the second half of the signature, A the key and
// k = SHA-512(R || A || message) reduced modulo the group order L, the signature holds when S < L
// and [S]B = R + [k]A. The message only enters the hash.
struct SignatureVerifier::State {
    bool usable = false;
    bool done = false;
    std::array<unsigned char, kKeySize> key{};
    std::array<unsigned char, signatureSize> signature{};
    crypto_hash_sha512_state hash{};
};

SignatureVerifier::SignatureVerifier(const std::string& signature, const std::string& publicKeyPem)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    if (sodium_init() < 0 || signature.size() != signatureSize || !rawPublicKey(publicKeyPem, s.key)) return;
    std::memcpy(s.signature.data(), signature.data(), signatureSize);
    crypto_hash_sha512_init(&s.hash);
    crypto_hash_sha512_update(&s.hash, s.signature.data(), kKeySize); // R
    crypto_hash_sha512_update(&s.hash, s.key.data(), kKeySize);       // A
    s.usable = true;
}

SignatureVerifier::~SignatureVerifier() = default;

void SignatureVerifier::update(const void* bytes, std::size_t size) {
    State& s = *state_;
    if (!s.usable || s.done || size == 0) return;
    crypto_hash_sha512_update(&s.hash, static_cast<const unsigned char*>(bytes), size);
}

bool SignatureVerifier::verify() {
    State& s = *state_;
    if (!s.usable || s.done) return false;
    s.done = true;
    const unsigned char* r = s.signature.data();
    const unsigned char* sScalar = s.signature.data() + kKeySize;

    // S must be below L: reducing it (widened to 64 bytes) must leave it as it is.
    std::array<unsigned char, crypto_core_ed25519_NONREDUCEDSCALARBYTES> wide{};
    std::memcpy(wide.data(), sScalar, kScalarSize);
    std::array<unsigned char, kScalarSize> reduced{};
    crypto_core_ed25519_scalar_reduce(reduced.data(), wide.data());
    if (std::memcmp(reduced.data(), sScalar, kScalarSize) != 0) return false;
    // R must be a point of the main group (canonical, not of small order).
    if (crypto_core_ed25519_is_valid_point(r) != 1) return false;

    std::array<unsigned char, crypto_hash_sha512_BYTES> digest{};
    crypto_hash_sha512_final(&s.hash, digest.data());
    std::array<unsigned char, kScalarSize> k{};
    crypto_core_ed25519_scalar_reduce(k.data(), digest.data());

    std::array<unsigned char, kKeySize> sb{}, ka{}, sum{};
    // Each fails for a key off the main group, of small order, or a result at infinity.
    if (crypto_scalarmult_ed25519_base_noclamp(sb.data(), sScalar) != 0) return false;
    if (crypto_scalarmult_ed25519_noclamp(ka.data(), k.data(), s.key.data()) != 0) return false;
    if (crypto_core_ed25519_add(sum.data(), r, ka.data()) != 0) return false;
    return sodium_memcmp(sb.data(), sum.data(), kKeySize) == 0;
}

bool verifySignature(const std::string& data, const std::string& signature, const std::string& publicKeyPem) {
    SignatureVerifier v(signature, publicKeyPem);
    v.update(data.data(), data.size());
    return v.verify();
}

bool verifyFileSignature(const std::string& path, const std::string& signature,
                         const std::string& publicKeyPem) {
    SignatureVerifier v(signature, publicKeyPem);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::vector<char> block(1 << 16);
    bool readAll = true;
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readAll = false;
        if (n <= 0) break;
        v.update(block.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return readAll && v.verify();
}

} // namespace net
