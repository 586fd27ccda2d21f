#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Keys and codes of the engine's search replies.
namespace searchreply {
inline constexpr char kCode[] = "code";
inline constexpr char kError[] = "error";
inline constexpr char kCateId[] = "cate_id";
inline constexpr char kRedirectUrl[] = "redirect_url";
inline constexpr char kSourceUrl[] = "source_url";
inline constexpr char kData[] = "data";
inline constexpr char kItems[] = "items";
inline constexpr char kIsNextPage[] = "is_next_page";
inline constexpr char kNextPage[] = "next_page";
inline constexpr char kHeader[] = "header";
inline constexpr char kType[] = "type";
inline constexpr char kInfo[] = "info";
inline constexpr char kFit[] = "fit";

inline constexpr char kSuccess[] = "0000";
inline constexpr char kLoginNeeded[] = "10003";
inline constexpr char kLoginNeededAccount[] = "100032";
inline constexpr char kNoAccess[] = "10005";
inline constexpr char kNoAccessTikTok[] = "30005";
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
