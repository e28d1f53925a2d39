#pragma once

#include <string>

namespace net {

// Ed25519 detached signatures: a file's signature lies beside it on the server under the file's
// name + ".sig" (the 64 bytes of the signature, nothing else).
inline constexpr const char* signatureSuffix = ".sig";
inline constexpr std::size_t signatureSize = 64;

// Whether signature is a valid Ed25519 signature of data under the public key (PEM text,
// "-----BEGIN PUBLIC KEY-----"). A key that cannot be read, a key of another kind or a
// signature of another size give false.
bool verifySignature(const std::string& data, const std::string& signature, const std::string& publicKeyPem);

} // namespace net
