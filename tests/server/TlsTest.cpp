// With a certificate the backend serves TLS, and a client that checks the certificate talks to it.

#include "tests/server/RunningBackend.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace plimmo::server::test {
namespace {

// A self-signed certificate for 127.0.0.1 and its key, written as PEM files.
void WriteSelfSignedCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Offsets in seconds from now: valid since a minute ago, so a slight clock difference does no
    // harm, and for one more hour.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed; the client
    // can then be given this very file to check against.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // A checking client looks for an IP address among the subject alternative names.
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    // The certificate takes a copy, so the extension is freed right after.
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(cert, key, EVP_sha256());
    FILE* certOut = std::fopen(certFile.c_str(), "wb");
    PEM_write_X509(certOut, cert);
    std::fclose(certOut);
    FILE* keyOut = std::fopen(keyFile.c_str(), "wb");
    PEM_write_PrivateKey(keyOut, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyOut);
    X509_free(cert);
    EVP_PKEY_free(key);
}

TEST(Tls, ACheckingClientRegistersOverTls) {
    engine::test::TempDataFolder certificates;
    std::filesystem::path cert = certificates.Path() / "cert.pem", key = certificates.Path() / "key.pem";
    WriteSelfSignedCertificate(cert, key);
    RunningBackend backend({.certFile = cert, .keyFile = key});
    // Made by hand because RunningBackend::Device passes no certificate to check.
    BackendClient device(backend.Port(), "device-a", TestCipher(), cert.string());
    EXPECT_EQ(device.Register().Status(), 200);
    EXPECT_EQ(device.Call("slimes/own", engine::json::Value::object()).Status(), 200);
    // Plain http to the TLS port gets no reply record.
    EXPECT_FALSE(BackendClient(backend.Port(), "device-a", TestCipher()).Register().record.has_value());
}

TEST(Tls, ACertificateThatDoesNotLoadStopsTheStart) {
    engine::test::TempDataFolder folder;
    BackendOptions options;
    options.dataDir = folder.Path();
    options.certFile = folder.Path() / "missing.pem";
    options.keyFile = folder.Path() / "missing-key.pem";
    // Uses Backend directly, since RunningBackend turns a failed start into an exception. Start
    // has to return false and say why.
    Backend backend({.options = options, .cipher = TestCipher()});
    std::string error;
    EXPECT_FALSE(backend.Start(error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace plimmo::server::test
