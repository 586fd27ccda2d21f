/* Exports and callback types of the companion engine library
 * (libspindralutil.so). The program loads the library at run time and
 * resolves these names; the spelling of every export is part of the contract.
 *
 * Rules every caller can rely on:
 * - An export that starts work returns a positive id at once (-1 when it
 *   refuses the request) and reports later through the callbacks, always on
 *   an engine thread, never before the export has returned.
 * - Texts are NUL-terminated byte strings, UTF-8 unless noted; the engine
 *   copies them during the call. Texts handed to callbacks are valid only
 *   during the callback.
 * - After terminationAll() no transfer runs and no callback is made. */
#pragma once

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

#if defined(SPINDRAL_BUILDING)
#define SPINDRAL_API __attribute__((visibility("default")))
#else
#define SPINDRAL_API
#endif

/* Size of the target-path buffer of downloadFile, terminating NUL included. */
#define SPINDRAL_PATH_BUFFER 2160
/* Size of the output buffer of rsaEncrypt and rsaDecrypt. */
#define SPINDRAL_RSA_BUFFER 4096

/* A partial download keeps what it needs to go on after the process ended
 * (the server's validators and the byte ranges written) in a file named
 * after its target with this suffix, until the target is complete or the
 * task is cancelled. A later downloadFile to the same target continues
 * with Range requests when the server still serves the same file (same
 * entity tag or date and size); otherwise it starts again from the start. */
#define SPINDRAL_RESUME_SUFFIX ".resume"

/* Codes of the operate-state callback. */
#define SPINDRAL_STATE_PAUSED 2
#define SPINDRAL_STATE_FAILED 64

/* Added to the begin code of a live stream (200 becomes 10200). */
#define SPINDRAL_LIVE_OFFSET 10000

/* Kind bits of downloadFile. */
#define SPINDRAL_KIND_AUDIO 1
#define SPINDRAL_KIND_VIDEO 2
#define SPINDRAL_KIND_HLS 4
#define SPINDRAL_KIND_DASH 8

/* threadIdx -1 stands for the whole task in the progress and done callbacks. */
typedef void (*SpindralDownloadingCallback)(int callbackId, int threadIdx, long long totalSize,
                                            long long threadBlockSize, long long downloadedSize,
                                            int downloadSpeed);
typedef void (*SpindralDownloadBeginCallback)(int callbackId, int code, long long totalSize);
typedef void (*SpindralDownloadDoneCallback)(int callbackId, int threadIdx);
typedef void (*SpindralDownloadOperateStateCallback)(int callbackId, int operatecode);
typedef void (*SpindralParseUtubedlUrlCallback)(int callbackId, int httpcode, const char *response);
typedef void (*SpindralRequestFromRemoteWwebServerCallback)(int callbackId, int httperror, const char *response);
typedef void (*SpindralSearchResultCallback)(int callbackId, int httpcode, const char *response);
typedef void (*SpindralAssociateCallback)(int callbackId, const char *arrayJson);
typedef void (*SpindralAssociateHistoryCallback)(int callbackId, const char *historyArrayJson);
typedef void (*SpindralPerformRemoteUrlCallback)(int callbackId, int httperror, const char *response);
typedef void (*SpindralConvertProgressCallback)(int callbackId, int filetype, int progress);
typedef void (*SpindralConvertSubtitleToLyricsCallback)(int callbackId, const char *resultLyricFile);
typedef void (*SpindralConvertVideoToMp3Callback)(int callbackId, const char *resultMp3File);
typedef void (*SpindralSitesLoginUrlInfoCallback)(const char *json);

/* Transfers. filePath is the 2160-byte buffer; a path without a NUL inside
 * it is refused with -1. Two URLs and two paths joined by ";" make one task
 * (video and audio part). quality -2 asks the bridge for reuse; the engine
 * treats it like any other quality. */
SPINDRAL_API int downloadFile(const char *url, const char *filePath, bool option, int flags, int quality,
                              const char *extra);
SPINDRAL_API void pauseDownload(int callbackId);
SPINDRAL_API void goonDownload(int callbackId);
SPINDRAL_API void cancelDownoad(int callbackId);
/* Ends a task keeping what it has: a stream is finished with done(-1), a
 * file transfer is paused. Returns 1 when the id was known, else 0. */
SPINDRAL_API int stopDownload(int callbackId);
SPINDRAL_API void terminationAll(void);
SPINDRAL_API void setDownloadTask(int maxTasks);
/* High-speed transfer for one download: more parallel Range connections
 * for a large file on a server that takes ranges, also for a download
 * already running; off again for later splits. Unknown ids are ignored. */
SPINDRAL_API void setHightSpeedDownload(int callbackId, bool on);
SPINDRAL_API void setProxyServer(const char *proxy, const char *credentials);

/* Set-up. The engine records the path and never fetches or runs anything
 * from it. Accepted forms: "<program folder>/python3.zip", and
 * "<data folder>/" "\"" "<program folder>/python3.zip". */
SPINDRAL_API void checkUpdateYoutbueDl(const char *path);
/* Unpacks the zip archive at path into the folder it lies in, on the
 * calling thread. An archive with an entry that would leave that folder, a
 * link or another special file is refused whole; nothing is run. */
SPINDRAL_API void unzipfile(const char *path);

/* Parsing and page requests; results in the engine result JSON. */
SPINDRAL_API int parseUtubedlUrl(const char *url, const char *cookies);
SPINDRAL_API int requestFromRemoteWwebServer(const char *url, const char *cookies);
SPINDRAL_API int parseUrl(int type, const char *url, int quality, const char *subtitleFormat,
                          const char *subtitleLanguage, const char *folder, const char *cookies, bool flag,
                          const char *taskText);
SPINDRAL_API void clearBatchParse(void);
SPINDRAL_API int search(const char *url, const char *cookies);
SPINDRAL_API int performRemoteUrl(const char *url, const char *body, bool post);

/* Keywords. */
SPINDRAL_API int associate(const char *keyword);
SPINDRAL_API int associateHistory(void);
SPINDRAL_API void saveAssociateHistory(const char *keyword);
SPINDRAL_API void eraseAssociateHistory(const char *keyword);

/* Queries, answered on the calling thread. */
SPINDRAL_API bool isSearchlistUrl(const char *url);
SPINDRAL_API bool isSearchMixedUlr(const char *url);
SPINDRAL_API bool isUrlInSupportedSites(const char *url);
SPINDRAL_API bool isLoginCookiesTagMatched(const char *domain, const char *cookieName);

/* Media. getMediaDuration and setMediaMetadatas run ffprobe/ffmpeg on the
 * calling thread. */
SPINDRAL_API int getMediaDuration(const char *filePath);
SPINDRAL_API bool setMediaMetadatas(const char *filePath, const char *metadata);
SPINDRAL_API int convertSubtitleToLyrics(const char *filePath);
/* bitrateKbps 0 picks 192. progressKind is the filetype of the progress
 * callback (1 when 0 is given). */
SPINDRAL_API int convertVideoToMp3(int progressKind, const char *filePath, int bitrateKbps);

/* RSA (OAEP, SHA-256) with a key pair made for the user on first use and
 * kept in the per-user data folder, readable by the user only; no key is
 * built in. rsaEncrypt writes base64 text, rsaDecrypt the text it was made
 * from. out must hold SPINDRAL_RSA_BUFFER bytes and receives NUL-terminated
 * text; the length is returned, or -1 with an empty text when the input is
 * not valid or the result does not fit whole. */
SPINDRAL_API int rsaEncrypt(const char *text, char *out);
SPINDRAL_API int rsaDecrypt(const char *text, char *out);

/* Registration, one callback each; null unregisters. */
SPINDRAL_API void setDownloadingCallback(SpindralDownloadingCallback cb);
SPINDRAL_API void setDownloadBeginCallback(SpindralDownloadBeginCallback cb);
SPINDRAL_API void setDownloadDoneCallback(SpindralDownloadDoneCallback cb);
SPINDRAL_API void setDownloadOperateStateCallback(SpindralDownloadOperateStateCallback cb);
SPINDRAL_API void setParseUtubedlUrlCallback(SpindralParseUtubedlUrlCallback cb);
SPINDRAL_API void setRequestFromRemoteWwebServerCallback(SpindralRequestFromRemoteWwebServerCallback cb);
SPINDRAL_API void setSearchResultCallback(SpindralSearchResultCallback cb);
SPINDRAL_API void setAssociateCallback(SpindralAssociateCallback cb);
SPINDRAL_API void setAssociateHistoryCallback(SpindralAssociateHistoryCallback cb);
SPINDRAL_API void setPerformRemoteUrlCallback(SpindralPerformRemoteUrlCallback cb);
SPINDRAL_API void setConvertProgressCallback(SpindralConvertProgressCallback cb);
SPINDRAL_API void setConvertSubtitleToLyricsCallback(SpindralConvertSubtitleToLyricsCallback cb);
SPINDRAL_API void setConvertVideoToMp3Callback(SpindralConvertVideoToMp3Callback cb);
SPINDRAL_API void setSitesLoginUrlInfoCallback(SpindralSitesLoginUrlInfoCallback cb);

#ifdef __cplusplus
}
#endif
