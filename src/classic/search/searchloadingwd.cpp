/*
 * Builds a translucent overlay holding one 48 px spinner placed by a horizontal layout; the
 * spinner starts at construction, and a language change only resets the window title, without
 * passing that event on to QFrame.
 */
#include "classic/search/searchloadingwd.h"

#include "widgets/stdloading.h"

#include <QEvent>
#include <QHBoxLayout>

SearchLoadingWd::SearchLoadingWd(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchLoadingWd"));
    resize(421, 371);
    setMouseTracking(true);
    // Strong focus lets the overlay take the keyboard focus by tab or by click while it covers the
    // page.
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.2);"));
    setWindowTitle(tr("Form"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_gif = new StdLoading(this);
    m_gif->setObjectName(QStringLiteral("gif"));
    m_gif->setFixedSize(48, 48);
    layout->addWidget(m_gif);
    // Turns for the overlay's whole life, so it is already moving when shown.
    m_gif->start();
}

void SearchLoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        return;
    }
    QFrame::changeEvent(event);
}
