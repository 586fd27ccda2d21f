/*
 * Turns a search reply's text or JSON object into a SearchReply. parse checks the size and the
 * JSON syntax, then hands the object to fromObject. fromObject copies the status fields out of
 * "code" and the result fields out of "data". isSuccess combines the parsed flag with the error
 * code.
 */
#include "classic/search/searchreply.h"

#include "common/jsonparse.h"
#include "common/logging.h"

using namespace searchreply;

SearchReply SearchReply::parse(const QString &text)
{
    // Text longer than kMaxReplyChars is refused before any JSON parsing and yields the default
    // reply, whose parsed flag is false.
    if (text.size() > kMaxReplyChars) {
        qCWarning(lcClassic) << "[SearchPage] search reply too large, taken as failed:" << text.size() << "chars";
        return SearchReply();
    }
    QJsonObject root;
    if (text.isEmpty() || parseJsonObject(text, root) != 0)
        return SearchReply();
    SearchReply reply = fromObject(root);
    // Set after fromObject so that text holding an empty object ("{}") still counts as parsed;
    // fromObject alone would leave it false.
    reply.parsed = true;
    return reply;
}

SearchReply SearchReply::fromObject(const QJsonObject &root)
{
    SearchReply reply;
    reply.root = root;
    reply.parsed = !root.isEmpty();
    const QJsonObject code = root.value(QLatin1String(kCode)).toObject();
    reply.error = code.value(QLatin1String(kError)).toString();
    reply.cateId = code.value(QLatin1String(kCateId)).toInt();
    reply.redirectUrl = code.value(QLatin1String(kRedirectUrl)).toString();
    reply.sourceUrl = code.value(QLatin1String(kSourceUrl)).toString();
    reply.data = root.value(QLatin1String(kData)).toObject();
    reply.items = reply.data.value(QLatin1String(kItems)).toArray();
    reply.isNextPage = reply.data.value(QLatin1String(kIsNextPage)).toBool();
    reply.nextPage = reply.data.value(QLatin1String(kNextPage)).toString();
    return reply;
}

bool SearchReply::isSuccess() const
{
    return parsed && error == QLatin1String(kSuccess);
}
