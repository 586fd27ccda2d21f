/*
 * Replaces a browser's document with one that refuses every resource and draws pictures as
 * nothing. It then takes over link clicks, so only addresses that isWebLink accepts reach openUrl.
 * The replacement copies the margin and default font from the old document, so the markup lays out
 * as before.
 */
#include "widgets/remotetextbrowser.h"

#include "common/desktoputils.h"
#include "common/logging.h"
#include "common/urlutils.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QUrl>

namespace {
// Answers every resource the markup asks for with nothing.
class RemoteTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        // Logs only the resource type and scheme, not the full address.
        qCDebug(lcWidgets) << "[RemoteText] resource not loaded:" << type << name.scheme();
        return QVariant();
    }
};

// Takes the place of Qt's picture handler, which loads a picture named by a
// plain path itself when the document gives none.
class NoPictures : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    // Zero size, so a picture takes no room in the layout.
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return QSizeF(0, 0); }
    void drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) override {}
};
} // namespace

void guardRemoteText(QTextBrowser *browser)
{
    // Parented to the browser, which then owns it.
    auto *document = new RemoteTextDocument(browser);
    document->setDocumentMargin(browser->document()->documentMargin());
    document->setDefaultFont(browser->document()->defaultFont());
    browser->setDocument(document);
    // Registered on the new document's layout, so this must come after setDocument.
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, new NoPictures(document));
    // Without these the browser would follow links itself instead of only emitting anchorClicked.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl &link) {
        const QString address = link.toString(QUrl::FullyEncoded);
        if (!isWebLink(address)) {
            qCWarning(lcWidgets) << "[RemoteText] link refused, not a web page:" << link.scheme();
            return;
        }
        openUrl(address);
    });
}

#include "remotetextbrowser.moc"
