/*
 * Holds one function pointer per engine export, each typed with decltype from the global
 * declaration in the API header, so a pointer can only be called with that export's own signature.
 * Every pointer starts null, and each call through one that the bridge makes is guarded by a null
 * test first.
 */
#pragma once

#include "engine/spindralutilapi.h"

// The engine library's exports, resolved by name in this order; a missing
// export stays null and its operation answers -1, false or an empty text.
struct SpindralExports
{
    // The field's type follows the declaration, so when an export's parameters change in the API
    // header, this field and every call through it must change with them.
    decltype(&::downloadFile) downloadFile = nullptr;
    decltype(&::pauseDownload) pauseDownload = nullptr;
    decltype(&::goonDownload) goonDownload = nullptr;
    decltype(&::cancelDownoad) cancelDownoad = nullptr;
    decltype(&::stopDownload) stopDownload = nullptr;
    decltype(&::terminationAll) terminationAll = nullptr;
    decltype(&::unzipfile) unzipfile = nullptr;
    decltype(&::checkUpdateYoutbueDl) checkUpdateYoutbueDl = nullptr;
    decltype(&::parseUtubedlUrl) parseUtubedlUrl = nullptr;
    decltype(&::requestFromRemoteWwebServer) requestFromRemoteWwebServer = nullptr;
    decltype(&::setProxyServer) setProxyServer = nullptr;
    decltype(&::search) search = nullptr;
    decltype(&::associate) associate = nullptr;
    decltype(&::associateHistory) associateHistory = nullptr;
    decltype(&::saveAssociateHistory) saveAssociateHistory = nullptr;
    decltype(&::eraseAssociateHistory) eraseAssociateHistory = nullptr;
    decltype(&::setDownloadTask) setDownloadTask = nullptr;
    decltype(&::parseUrl) parseUrl = nullptr;
    // Both RSA exports write their answer into a zeroed buffer of SPINDRAL_RSA_BUFFER bytes that
    // the caller owns; the bridge forces its last byte to zero after the call.
    decltype(&::rsaEncrypt) rsaEncrypt = nullptr;
    decltype(&::rsaDecrypt) rsaDecrypt = nullptr;
    decltype(&::performRemoteUrl) performRemoteUrl = nullptr;
    decltype(&::getMediaDuration) getMediaDuration = nullptr;
    decltype(&::isSearchlistUrl) isSearchlistUrl = nullptr;
    decltype(&::isSearchMixedUlr) isSearchMixedUlr = nullptr;
    decltype(&::isUrlInSupportedSites) isUrlInSupportedSites = nullptr;
    decltype(&::convertSubtitleToLyrics) convertSubtitleToLyrics = nullptr;
    decltype(&::convertVideoToMp3) convertVideoToMp3 = nullptr;
    decltype(&::isLoginCookiesTagMatched) isLoginCookiesTagMatched = nullptr;
    decltype(&::setMediaMetadatas) setMediaMetadatas = nullptr;
    decltype(&::clearBatchParse) clearBatchParse = nullptr;
    decltype(&::setHightSpeedDownload) setHightSpeedDownload = nullptr;
};
