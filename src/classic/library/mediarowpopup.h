#pragma once

#include <QDialog>

// Base of the small action pop-ups of the one-line music and video rows:
// frameless, modeless, takes the focus when shown, closes on a choice or on
// focus loss and is deleted once closed. Icons over the entries let clicks
// through to them.
class MediaRowPopup : public QDialog
{
    Q_OBJECT
public:
    explicit MediaRowPopup(QWidget *parent);

protected:
    // Called by the derived pop-up once its form is built.
    void initPopup(const QList<QWidget *> &icons);
    void focusOutEvent(QFocusEvent *event) override;
};
