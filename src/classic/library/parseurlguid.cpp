/*
 * Clickable card that, on any mouse press, builds a JSON message of the show-parse-page type. It
 * emits that message through IPCClient's sDataReceived, so the channel's receivers handle it like
 * incoming data. The card retranslates its own form when the language changes.
 */
#include "classic/library/parseurlguid.h"

#include "classic/library/librarykeys.h"
#include "common/ipcclient.h"
#include "common/jsonutils.h"

#include "ui_parseurlguid.h"

#include <QJsonObject>
#include <QMouseEvent>

ParseUrlGuid::ParseUrlGuid(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::parse_url_guidClass)
{
    m_ui->setupUi(this);
    setMouseTracking(true);
}

ParseUrlGuid::~ParseUrlGuid()
{
    delete m_ui;
}

void ParseUrlGuid::mousePressEvent(QMouseEvent *event)
{
    const QJsonObject message{{QLatin1String(LibraryKeys::kIpcType), QLatin1String(LibraryKeys::kShowParsePage)}};
    emit IPCClient::instance()->sDataReceived(jsonObjectToString(message));
    event->accept();
}

void ParseUrlGuid::changeEvent(QEvent *event)
{
    // The card lives inside pages that retranslate only their own forms.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
