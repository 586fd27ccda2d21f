#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "engine/engineresult.h"

// Keys and codes of the engine's search replies.
namespace searchreply {
using engineresult::kCode;
using engineresult::kError;
inline constexpr char kCateId[] = "cate_id";
using engineresult::kRedirectUrl;
using engineresult::kSourceUrl;
using engineresult::kData;
inline constexpr char kItems[] = "items";
inline constexpr char kIsNextPage[] = "is_next_page";
inline constexpr char kNextPage[] = "next_page";
inline constexpr char kHeader[] = "header";
inline constexpr char kType[] = "type";
inline constexpr char kInfo[] = "info";
inline constexpr char kFit[] = "fit";

using engineresult::kSuccess;
using engineresult::kLoginNeededLong;
using engineresult::kNoAccess;
using engineresult::kNoAccessTikTok;
// "cate_id" of a reply whose results are photos.
inline constexpr int kPhotoCategory = 2;
// Longest reply text read; a longer one counts as a failed reply.
inline constexpr int kMaxReplyChars = 64 * 1024 * 1024;
}

// One search reply as the results pages read it: the status block inside
// "code" and the result block "data". Missing or mistyped keys read as
// empty, 0 or false; text that is not a JSON object reads as an empty reply.
struct SearchReply
{
    QJsonObject root;
    QJsonObject data;
    QString error;
    int cateId = 0;
    QString redirectUrl;
    QString sourceUrl;
    QJsonArray items;
    bool isNextPage = false;
    QString nextPage;
    bool parsed = false;

    static SearchReply parse(const QString &text);
    static SearchReply fromObject(const QJsonObject &root);
    bool isSuccess() const;
};
