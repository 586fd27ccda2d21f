/*
 * Maps numeric transfer error codes to short names that can be translated. A fixed table pairs
 * each code with a name marked by QT_TRANSLATE_NOOP, which only registers the text for the
 * translation tools and leaves it a plain string here. errorName scans the table and passes the
 * match through tr, so translation happens at lookup time in the class's context, which matches
 * the context given to every marked name. One process-wide instance, made on first use, serves all
 * callers.
 */
#include "data/networkerrorcode.h"

namespace {
// One row of the table: a code and its untranslated source text.
struct ErrorName
{
    // Each code occurs at most once in the table, so the first match errorName finds is also the
    // only one. A code with no row, such as 0, 97 or 408, reads as UNKNOWN.
    int code;
    // Points at a string literal, so it lives for the whole program. tr receives this source text
    // itself, so a name changed here needs a new translation entry before it shows translated
    // again.
    const char *name;
};

// Searched in this order; the names keep the program's own spelling.
const ErrorName kErrorNames[] = {
    {1, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNSUPPORTED PROTOCOL")},
    {2, QT_TRANSLATE_NOOP("NetworkErrorCode", "FAILED INIT")},
    {3, QT_TRANSLATE_NOOP("NetworkErrorCode", "URL MALFORMAT")},
    {4, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOT BUILT IN")},
    {5, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE PROXY")},
    {6, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE HOST")},
    {7, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT CONNECT")},
    {8, QT_TRANSLATE_NOOP("NetworkErrorCode", "WEIRD SERVER REPLY")},
    {9, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE ACCESS DENIED")},
    {10, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT FAILED")},
    {11, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASS REPLY")},
    {12, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT TIMEOUT")},
    {13, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASV REPLY")},
    {14, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD 227 FORMAT")},
    {15, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP CANT GET HOST")},
    {16, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 PROBLEM")},
    {17, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT SET TYPE")},
    {18, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARTIAL FILE")},
    {19, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT RETR FILE")},
    {20, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE20")},
    {21, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUOTE ERROR")},
    {22, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RETURNED ERROR")},
    {23, QT_TRANSLATE_NOOP("NetworkErrorCode", "WRITE ERROR")},
    {24, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE24")},
    {25, QT_TRANSLATE_NOOP("NetworkErrorCode", "UPLOAD FAILED")},
    {26, QT_TRANSLATE_NOOP("NetworkErrorCode", "READ ERROR")},
    {27, QT_TRANSLATE_NOOP("NetworkErrorCode", "OUT OF MEMORY")},
    {28, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPERATION TIMEDOUT")},
    {29, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE29")},
    {30, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PORT FAILED")},
    {31, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT USE REST")},
    {32, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE32")},
    {33, QT_TRANSLATE_NOOP("NetworkErrorCode", "RANGE ERROR")},
    {34, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP POST ERROR")},
    {35, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CONNECT ERROR")},
    {36, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD DOWNLOAD RESUME")},
    {37, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILE COULDNT READ FILE")},
    {38, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP CANNOT BIND")},
    {39, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP SEARCH FAILED")},
    {40, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE40")},
    {41, QT_TRANSLATE_NOOP("NetworkErrorCode", "FUNCTION NOT FOUND")},
    {42, QT_TRANSLATE_NOOP("NetworkErrorCode", "ABORTED BY CALLBACK")},
    {43, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD FUNCTION ARGUMENT")},
    {44, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE44")},
    {45, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTERFACE FAILED")},
    {46, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE46")},
    {47, QT_TRANSLATE_NOOP("NetworkErrorCode", "TOO MANY REDIRECTS")},
    {48, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNKNOWN OPTION")},
    {49, QT_TRANSLATE_NOOP("NetworkErrorCode", "TELNET OPTION SYNTAX")},
    {50, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE50")},
    {51, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE51")},
    {52, QT_TRANSLATE_NOOP("NetworkErrorCode", "GOT NOTHING")},
    {53, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE NOTFOUND")},
    {54, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE SETFAILED")},
    {55, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND ERROR")},
    {56, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECV ERROR")},
    {57, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE57")},
    {58, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CERTPROBLEM")},
    {59, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CIPHER")},
    {60, QT_TRANSLATE_NOOP("NetworkErrorCode", "PEER FAILED VERIFICATION")},
    {61, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD CONTENT ENCODING")},
    {62, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP INVALID URL")},
    {63, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILESIZE EXCEEDED")},
    {64, QT_TRANSLATE_NOOP("NetworkErrorCode", "USE SSL FAILED")},
    {65, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND FAIL REWIND")},
    {66, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE INITFAILED")},
    {67, QT_TRANSLATE_NOOP("NetworkErrorCode", "LOGIN DENIED")},
    {68, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOTFOUND")},
    {69, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP PERM")},
    {70, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE DISK FULL")},
    {71, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP ILLEGAL")},
    {72, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP UNKNOWNID")},
    {73, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE EXISTS")},
    {74, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOSUCHUSER")},
    {75, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV FAILED")},
    {76, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV REQD")},
    {77, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CACERT BADFILE")},
    {78, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE NOT FOUND")},
    {79, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSH ERROR")},
    {80, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL SHUTDOWN FAILED")},
    {81, QT_TRANSLATE_NOOP("NetworkErrorCode", "SOCKET NOT READY")},
    {82, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CRL BADFILE")},
    {83, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ISSUER ERROR")},
    {84, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PRET FAILED")},
    {85, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP CSEQ ERROR")},
    {86, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP SESSION ERROR")},
    {87, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP BAD FILE LIST")},
    {88, QT_TRANSLATE_NOOP("NetworkErrorCode", "CHUNK FAILED")},
    {89, QT_TRANSLATE_NOOP("NetworkErrorCode", "NO CONNECTION AVAILABLE")},
    {90, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL PINNED PUBKEY NOT MATCH")},
    {91, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL INVALIDCERTSTATUS")},
    {92, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 STREAM ERROY")},
    {93, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECURSIVE API CALL")},
    {94, QT_TRANSLATE_NOOP("NetworkErrorCode", "AUTH ERROR")},
    {95, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP3 PROBLEM")},
    {96, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUIC CONNECT ERROR")},
    // The engine's own codes.
    {98, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPEN FILE ERROR")},
    {3006, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTENEL ERROR")},
    {3007, QT_TRANSLATE_NOOP("NetworkErrorCode", "DOWNLOAD ERROR")},
    {3008, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARSE URL ERROR")},
    // HTTP statuses.
    {400, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INVALID REQUEST")},
    {401, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNAUTHORIZED")},
    {403, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP ACCESS FORBIDDEN")},
    {404, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP FILE NOT FOUND")},
    {405, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RESOURCE FORBIDDEN")},
    {406, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNACCEPTABLE")},
    {407, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PROXY AUTHENTICATION REQUIRED")},
    {410, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP NEVER AVAILABLE")},
    {412, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PREREQUISITE FAILURE")},
    {414, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP REQUEST URI TOO LONG")},
    {500, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INTERNAL SERVER ERROR")},
    {501, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP SERVER DOES NOT SUPPORT THE REQUEST")},
    {502, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP GATEWAY ERROR")},
    {503, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP CANNOT GET SERVICE")},
};
// The fallback text is registered in the same context as the table, so it can be translated like
// the others.
const char kUnknown[] = QT_TRANSLATE_NOOP("NetworkErrorCode", "UNKNOWN");
} // namespace

NetworkErrorCode *NetworkErrorCode::instance()
{
    // Built on the first call and never deleted. Initialising a function-local static is
    // thread-safe in C++11, so concurrent first calls still make only one object. It has no
    // parent, so nothing else deletes it either.
    static NetworkErrorCode *s_instance = new NetworkErrorCode;
    return s_instance;
}

// A linear scan over about a hundred rows, with tr called only once, on the hit or on the
// fallback. For example, 28 matches the row for OPERATION TIMEDOUT and 404 the row for HTTP FILE
// NOT FOUND. Each returns its translation, or the source text unchanged when no translation is
// installed; -1 matches no row and returns UNKNOWN.
QString NetworkErrorCode::errorName(int code) const
{
    // The loop takes the array's size from its type, so adding a row needs no count kept anywhere.
    for (const ErrorName &e : kErrorNames) {
        if (e.code == code)
            return tr(e.name);
    }
    // Reached for every code absent from the table, including negative ones.
    return tr(kUnknown);
}
