/*
 * Creates throwaway keys and X.509 certificates in memory with OpenSSL and hands them out as a
 * server context or a PEM file. The constructor makes the authority pair first, because the server
 * certificate is signed with that key and copies its name as issuer. For a self-signed identity
 * the server pair stays null, and MakeServerContext reads that as "present the authority itself".
 * Require turns a failed step it checks into a std::runtime_error that names the step.
 */
#include "tests/engine/http/TestCertificates.h"

#include <cstdio>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace engine::test {

namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificates: ") + what + " failed");
}

EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Require(key != nullptr, "key generation");
    return key;
}

// X509_add_ext stores a copy (-1 appends it), so the local extension is freed here.
void AddExtension(X509* certificate, X509V3_CTX& context, int nid, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "extension");
    Require(X509_add_ext(certificate, extension, -1) == 1, "adding an extension");
    X509_EXTENSION_free(extension);
}

// A certificate for key, signed by issuer (itself when issuer is null), valid from an hour ago for a day.
X509* NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool authority,
                     const std::string& subjectAltNames) {
    // Counts across the whole process, so a certificate and its issuer don't share a serial
    // number.
    static long serial = 1;
    X509* certificate = X509_new();
    Require(certificate != nullptr, "certificate");
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    Require(X509_set_pubkey(certificate, key) == 1, "public key");
    // Points into the certificate, so the entry added next changes the subject in place. It must
    // be filled before it is copied as the issuer of a self-signed certificate.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : name);

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The "hash" value below reads the subject's public key from this context, and "keyid:always"
    // reads the issuer's key identifier. The public key must therefore already be set.
    X509V3_set_ctx(&context, issuer ? issuer : certificate, certificate, nullptr, nullptr, 0);
    AddExtension(certificate, context, NID_basic_constraints,
                 authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
    AddExtension(certificate, context, NID_key_usage,
                 authority ? "critical,keyCertSign,cRLSign,digitalSignature" : "critical,digitalSignature");
    AddExtension(certificate, context, NID_subject_key_identifier, "hash");
    if (issuer) AddExtension(certificate, context, NID_authority_key_identifier, "keyid:always");
    if (!subjectAltNames.empty()) {
        AddExtension(certificate, context, NID_ext_key_usage, "serverAuth");
        AddExtension(certificate, context, NID_subject_alt_name, subjectAltNames.c_str());
    }
    // Signing comes last because the signature covers every field and extension above. X509_sign
    // returns the signature's length, hence the test for more than 0.
    Require(X509_sign(certificate, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return certificate;
}

} // namespace

TestCertificates::TestCertificates(Kind kind, const std::string& subjectAltNames) {
    authorityKey_ = NewKey();
    if (kind == Kind::SelfSigned) {
        authority_ =
            NewCertificate(authorityKey_, "Plimmo self-signed test", nullptr, nullptr, true, subjectAltNames);
        return;
    }
    authority_ = NewCertificate(authorityKey_, "Plimmo test authority", nullptr, nullptr, true, "");
    serverKey_ = NewKey();
    server_ =
        NewCertificate(serverKey_, "Plimmo test server", authority_, authorityKey_, false, subjectAltNames);
}

TestCertificates::~TestCertificates() {
    // OpenSSL's free functions ignore null, which covers the self-signed kind.
    X509_free(server_);
    EVP_PKEY_free(serverKey_);
    X509_free(authority_);
    EVP_PKEY_free(authorityKey_);
}

SSL_CTX* TestCertificates::MakeServerContext() const {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    Require(context != nullptr, "server context");
    X509* certificate = server_ ? server_ : authority_;
    EVP_PKEY* key = server_ ? serverKey_ : authorityKey_;
    // The context takes its own references to certificate and key, so it may outlive this object.
    Require(SSL_CTX_use_certificate(context, certificate) == 1, "server certificate");
    Require(SSL_CTX_use_PrivateKey(context, key) == 1, "server key");
    Require(SSL_CTX_check_private_key(context) == 1, "key check");
    return context;
}

std::filesystem::path TestCertificates::WriteAuthorityPem(const std::filesystem::path& folder) const {
    const std::filesystem::path file = folder / "authority.pem";
    FILE* out = std::fopen(file.c_str(), "w");
    Require(out != nullptr, "opening the PEM file");
    // The result is held back so that the file is closed before a failed write throws.
    const bool written = PEM_write_X509(out, authority_) == 1;
    std::fclose(out);
    Require(written, "writing the PEM file");
    return file;
}

} // namespace engine::test
