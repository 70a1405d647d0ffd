#pragma once
// TestCertificates: TLS identities made at test time with OpenSSL, for a LoopbackServer that speaks
// https. Either one self-signed certificate, or a certificate authority and a server certificate it
// signed; the authority can be written as a PEM file for the client to trust.
//
//   TestCertificates tls(TestCertificates::Kind::IssuedByAuthority, "IP:127.0.0.1");
//   LoopbackServer server(handler, &tls);
//   client options: trustedCertificates = tls.WriteAuthorityPem(folder)

#include <filesystem>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;
typedef struct ssl_ctx_st SSL_CTX;

namespace engine::test {

class TestCertificates {
public:
    enum class Kind { SelfSigned, IssuedByAuthority };

    // subjectAltNames: the server certificate's names, "IP:127.0.0.1" or "DNS:localhost,IP:127.0.0.1".
    TestCertificates(Kind kind, const std::string& subjectAltNames);
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    // A server context presenting the server certificate; the caller frees it (SSL_CTX_free).
    SSL_CTX* MakeServerContext() const;
    // Writes the authority's certificate (the certificate itself when self-signed) into folder.
    std::filesystem::path WriteAuthorityPem(const std::filesystem::path& folder) const;

private:
    EVP_PKEY* authorityKey_ = nullptr;
    X509* authority_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* server_ = nullptr;
};

} // namespace engine::test
