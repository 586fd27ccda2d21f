#pragma once

#include <QDialog>

class QLabel;

// Shared behaviour of the self-closing toasts: frameless and translucent,
// never dims the window under it, closes and deletes itself when its
// lifetime runs out.
class ToastBase : public QDialog
{
    Q_OBJECT
public:
    // Returns the estimated width of the toast for the text.
    int setMessage(const QString &text);
    // The lifetime asked for, in milliseconds.
    int lifetime() const { return m_lifetime; }

protected:
    explicit ToastBase(QWidget *parent);
    // Called by subclasses once their form is built.
    void startLifetime(QLabel *messageLabel, int lifetime);
    QFont labelFont() const;
    // Places the toast over the anchor and shows it; modal runs it to its end.
    void present(const QRect &anchor, int estimatedWidth, bool leftAligned, bool modal);

private:
    QLabel *m_messageLabel = nullptr;
    int m_lifetime = 0;
};
