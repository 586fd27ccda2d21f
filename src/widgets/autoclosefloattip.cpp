/*
 * Shows small frameless bubbles that point with a triangle; each closes on its own after a timer
 * and deletes itself when closed. Four preset kinds are tracked through guarded pointers, so most
 * presets close the earlier tip of their kind, and the accessors return null once a tip is gone.
 * Three presets also read a first-use counter and stop appearing once it passes its limit.
 */
#include "widgets/autoclosefloattip.h"

#include "ui_autoclosefloattip.h"
#include "widgets/kitsupport.h"
#include "widgets/textmetrics.h"

#include <QPointer>
#include <QTimer>

namespace {
const int kLifetime = 3000;
const int kTriangleY = 30;
const int kTriangleHalf = 7;
const int kPointToTriangle = 20;

// QPointer clears itself once the closed tip is deleted, so these never dangle.
QPointer<AutoCloseFloatTip> g_selectTip;
QPointer<AutoCloseFloatTip> g_multiSelectTip;
QPointer<AutoCloseFloatTip> g_browserDownloadTip;
QPointer<AutoCloseFloatTip> g_hiResTip;

void closeTracked(QPointer<AutoCloseFloatTip> &tip)
{
    if (tip)
        tip->close();
    tip = nullptr;
}

// Reads a first-use counter; when the tip may still show, counts this showing.
bool takeShowing(kit::TipCounter counter, int limit, int *read = nullptr)
{
    const int count = kit::tipShownCount(counter);
    if (read)
        *read = count;
    // A count above the limit refuses. With limit 0 the first call reads 0, stores 1 and shows,
    // and the next reads 1 and refuses; limit 1 allows two showings.
    if (count > limit)
        return false;
    kit::setTipShownCount(counter, count + 1);
    return true;
}
} // namespace

AutoCloseFloatTip::AutoCloseFloatTip(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::AutoCloseFloatTip)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Made per use; a closed tip is never shown again.
    setAttribute(Qt::WA_DeleteOnClose);
    // Bound to this tip, so the timer goes away with a tip that was closed earlier.
    QTimer::singleShot(kit::feedbackDelay(kLifetime), this, &QDialog::close);
}

AutoCloseFloatTip::~AutoCloseFloatTip()
{
    delete m_ui;
}

void AutoCloseFloatTip::setText(const QString &text)
{
    m_ui->msgText->setText(text);
    // The bubble fits its text, so the triangle placement below holds.
    adjustSize();
    // Centred: a bubble 180 wide puts the triangle at x 83.
    m_ui->triWidgetMid->move(width() / 2 - kTriangleHalf, kTriangleY);
}

QString AutoCloseFloatTip::text() const
{
    return m_ui->msgText->text();
}

QPoint AutoCloseFloatTip::trianglePos() const
{
    return m_ui->triWidgetMid->pos();
}

int AutoCloseFloatTip::textWidth(const QString &text) const
{
    // Polishing first applies the style sheet's font, so the measured width matches what the label
    // shows.
    m_ui->msgText->ensurePolished();
    return textPixelWidth(text, m_ui->msgText->font());
}

AutoCloseFloatTip *AutoCloseFloatTip::showPreset(const QPoint &p, const char *text, TrianglePlace place)
{
    auto *tip = new AutoCloseFloatTip(mainWindowPointer);
    const QString translated = tr(text);
    tip->setText(translated);
    const int tw = tip->textWidth(translated);
    // The starting values are for Fixed. With p.x 300 and text width 120, TextHalf gives triangle
    // x 60 and left 220, TextEnd gives 120 and 160, and Fixed gives 20 and 280.
    int triangleX = kPointToTriangle;
    int left = p.x() - kPointToTriangle;
    if (place == TrianglePlace::TextHalf) {
        triangleX = tw / 2;
        left = p.x() - tw / 2 - kPointToTriangle;
    } else if (place == TrianglePlace::TextEnd) {
        triangleX = tw;
        left = p.x() - tw - kPointToTriangle;
    }
    // Overrides the centred triangle that setText placed.
    tip->m_ui->triWidgetMid->move(triangleX, kTriangleY);
    tip->move(left, p.y());
    tip->show();
    return tip;
}

void AutoCloseFloatTip::showSelectTip(const QPoint &p)
{
    closeTracked(g_selectTip);
    // No counter: the select tip shows on every call.
    g_selectTip = showPreset(p, QT_TR_NOOP("Select to download"), TrianglePlace::TextHalf);
}

void AutoCloseFloatTip::showMultiSelectTip(const QPoint &p)
{
    if (!takeShowing(kit::TipCounter::BatchDownload, 0))
        return;
    closeTracked(g_multiSelectTip);
    g_multiSelectTip = showPreset(p, QT_TR_NOOP("Click here to select multiple items you want to download."),
                                  TrianglePlace::TextEnd);
}

void AutoCloseFloatTip::showBrowserDownloadTip(const QPoint &p)
{
    if (!takeShowing(kit::TipCounter::HowToDownload, 1))
        return;
    // An earlier tip stays until its own timer closes it.
    g_browserDownloadTip = showPreset(p, QT_TR_NOOP("Learn how to download directly with the web browser."),
                                      TrianglePlace::TextEnd);
}

int AutoCloseFloatTip::showHiResTip(const QPoint &p)
{
    int count = 0;
    // The count read before this showing is returned even when refused, so a caller sees 0 only on
    // the first showing.
    if (!takeShowing(kit::TipCounter::ParseDownload, 0, &count))
        return count;
    closeTracked(g_hiResTip);
    g_hiResTip = showPreset(p, QT_TR_NOOP("Download Hi-Res audio or HD video here."), TrianglePlace::Fixed);
    return count;
}

void AutoCloseFloatTip::showTip(const QPoint &p, const QString &text)
{
    auto *tip = new AutoCloseFloatTip(mainWindowPointer);
    // Untracked and uncounted; it keeps the centred triangle from setText.
    tip->setText(text);
    tip->move(p);
    tip->show();
}

void AutoCloseFloatTip::closeSelectTip()
{
    closeTracked(g_selectTip);
}

void AutoCloseFloatTip::closeMultiSelectTip()
{
    closeTracked(g_multiSelectTip);
}

void AutoCloseFloatTip::closeBrowserDownloadTip()
{
    closeTracked(g_browserDownloadTip);
}

void AutoCloseFloatTip::closeHiResTip()
{
    closeTracked(g_hiResTip);
}

AutoCloseFloatTip *AutoCloseFloatTip::selectTip()
{
    return g_selectTip;
}

AutoCloseFloatTip *AutoCloseFloatTip::multiSelectTip()
{
    return g_multiSelectTip;
}

AutoCloseFloatTip *AutoCloseFloatTip::browserDownloadTip()
{
    return g_browserDownloadTip;
}

AutoCloseFloatTip *AutoCloseFloatTip::hiResTip()
{
    return g_hiResTip;
}
