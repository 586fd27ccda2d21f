#pragma once

#include <QDialog>

namespace Ui {
class AutoCloseFloatTip;
}

// Dark bubble with a small triangle under it, floated over the main window
// at a point the caller computed; closes and deletes itself after 3000 ms.
// The presets keep their current tip so it can be closed from outside; three
// of them show only the first time or first two times.
class AutoCloseFloatTip : public QDialog
{
    Q_OBJECT
public:
    explicit AutoCloseFloatTip(QWidget *parent = nullptr);
    ~AutoCloseFloatTip() override;

    void setText(const QString &text);
    QString text() const;
    QPoint trianglePos() const;

    static void showSelectTip(const QPoint &p);
    static void showMultiSelectTip(const QPoint &p);
    static void showBrowserDownloadTip(const QPoint &p);
    static int showHiResTip(const QPoint &p);
    static void showTip(const QPoint &p, const QString &text);

    static void closeSelectTip();
    static void closeMultiSelectTip();
    static void closeBrowserDownloadTip();
    static void closeHiResTip();

    // The tracked tips, empty when none is open.
    static AutoCloseFloatTip *selectTip();
    static AutoCloseFloatTip *multiSelectTip();
    static AutoCloseFloatTip *browserDownloadTip();
    static AutoCloseFloatTip *hiResTip();

private:
    enum class TrianglePlace { TextHalf, TextEnd, Fixed };
    static AutoCloseFloatTip *showPreset(const QPoint &p, const char *text, TrianglePlace place);
    int textWidth(const QString &text) const;

    Ui::AutoCloseFloatTip *m_ui;
};
