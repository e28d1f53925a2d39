#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace net {

// Ed25519 detached signatures: a file's signature lies beside it on the server under the file's
// name + ".sig" (the 64 bytes of the signature, nothing else).
inline constexpr const char* signatureSuffix = ".sig";
inline constexpr std::size_t signatureSize = 64;

// Checks an Ed25519 signature over bytes fed in pieces, so that a file of any size is checked
// without holding it: the only pass over the bytes is the hash, the curve arithmetic comes last.
// A key that cannot be read, a key of another kind or a signature of another size never verify.
class SignatureVerifier {
public:
    SignatureVerifier(const std::string& signature, const std::string& publicKeyPem);
    ~SignatureVerifier();
    SignatureVerifier(const SignatureVerifier&) = delete;
    SignatureVerifier& operator=(const SignatureVerifier&) = delete;

    void update(const void* bytes, std::size_t size);
    // Whether the signature holds for all bytes fed so far (once; later calls give false).
    bool verify();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Whether signature is a valid Ed25519 signature of data under the public key (PEM text,
// "-----BEGIN PUBLIC KEY-----").
bool verifySignature(const std::string& data, const std::string& signature, const std::string& publicKeyPem);

// The same for the bytes of a file, read in blocks; a file that cannot be read gives false.
bool verifyFileSignature(const std::string& path, const std::string& signature,
                         const std::string& publicKeyPem);

} // namespace net
